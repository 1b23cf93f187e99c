<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccountCharts</name>
    <message>
        <location filename="../app/accountcharts.cpp" line="62"/>
        <source>account</source>
        <translation>账户</translation>
    </message>
    <message>
        <location filename="../app/accountcharts.cpp" line="63"/>
        <source>buy and hold</source>
        <translation>买入持有</translation>
    </message>
    <message>
        <location filename="../app/accountcharts.cpp" line="74"/>
        <source>account drawdown %</source>
        <translation>账户回撤 %</translation>
    </message>
    <message>
        <location filename="../app/accountcharts.cpp" line="75"/>
        <source>buy and hold drawdown %</source>
        <translation>买入持有回撤 %</translation>
    </message>
</context>
<context>
    <name>AccountPage</name>
    <message>
        <location filename="../app/accountpage.cpp" line="53"/>
        <source> yuan</source>
        <translation> 元</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="54"/>
        <source>Capital in yuan</source>
        <translation>本金（元）</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="55"/>
        <source>&amp;Capital:</source>
        <translation>本金(&amp;C)：</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="58"/>
        <source>Save charts as &amp;PNG...</source>
        <translation>图表另存为 PNG(&amp;P)...</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="59"/>
        <source>Save account charts as PNG</source>
        <translation>账户图表另存为 PNG</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="62"/>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="62"/>
        <source>Buy and hold</source>
        <translation>买入持有</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="66"/>
        <source>Account report</source>
        <translation>账户报告</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="69"/>
        <source>Equity of the account and of buy-and-hold</source>
        <translation>账户与买入持有的资产净值</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="70"/>
        <source>Drawdowns of the account and of buy-and-hold</source>
        <translation>账户与买入持有的回撤</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="135"/>
        <source>Save charts</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="137"/>
        <source>PNG images (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <location filename="../app/accountpage.cpp" line="139"/>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>AnalyseCommand</name>
    <message>
        <location filename="../app/analysecommand.cpp" line="26"/>
        <source>Runs the Analyse command on the ten fields of each price file&apos;s last day and prints one line per file: the prediction line, or the stock code, a TAB and 不值得做 or the error.
A FOLDER stands for its *.csv and *.txt files, sorted by name.
Exit status: 0 every file was read, 1 a file could not be read, 2 bad usage.</source>
        <translation>对每个行情文件最后一天的十个字段执行“分析”，每个文件输出一行：预测行，或股票代码、一个制表符，再加“不值得做”或错误信息。
FOLDER 代表其中的 *.csv 和 *.txt 文件，按文件名排序。
退出状态：0 所有文件均已读取，1 有文件无法读取，2 用法错误。</translation>
    </message>
    <message>
        <location filename="../app/analysecommand.cpp" line="33"/>
        <source>Also print the trace lines, as the ticked 测试 box does.</source>
        <translation>同时输出跟踪行，如同勾选“测试”框。</translation>
    </message>
    <message>
        <location filename="../app/analysecommand.cpp" line="35"/>
        <source>Append the printed prediction (and trace) lines to log.txt, as 保存预测 does.</source>
        <translation>把输出的预测行（及跟踪行）追加到 log.txt，如同“保存预测”。</translation>
    </message>
    <message>
        <location filename="../app/analysecommand.cpp" line="36"/>
        <source>The command.</source>
        <translation>命令。</translation>
    </message>
    <message>
        <location filename="../app/analysecommand.cpp" line="37"/>
        <source>Price files or folders of them.</source>
        <translation>行情文件或存放行情文件的文件夹。</translation>
    </message>
</context>
<context>
    <name>BacktestCommand</name>
    <message>
        <location filename="../app/backtestcommand.cpp" line="30"/>
        <source>Backtest of the buy and sell points on each price file&apos;s own history. Every day with 59 days before it
is analysed as the window would that evening; the orders of a prediction are valid on the next N rows.
Bought on the first row whose low reaches the buy point: at the open if it opens there, else at the
point. Sold on the first row whose high reaches the sell point, at the open if a later row opens there,
else at the point; the buying row counts only after a buy at the open, as the order of a day&apos;s low and
high is unknown: reached. Else sold at the close of row N: expired. Never bought: unfilled. Fewer than
N rows left: open, in no rate. Success rate = reached / (reached + expired), 95% Wilson interval.
One share, no fees, no taxes, no slippage beyond an opening gap; overlapping predictions each count.
A FOLDER stands for its *.csv and *.txt files, sorted by name.
Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage.</source>
        <translation>在每个行情文件自身的历史上回测买入点与卖出点。之前有 59 个交易日的每一天，都按当晚窗口的方式分析；
一次预测的委托在随后 N 行内有效。
最低价触及买入点的第一行买入：若开盘价已在买入点或以下，按开盘价成交，否则按买入点成交。
最高价触及卖出点的第一行卖出：若其后某行开盘即在卖出点或以上，按开盘价成交，否则按卖出点成交；
由于一天之内最低价与最高价的先后未知，买入当行仅在按开盘价买入时才计入：达到。
否则按第 N 行收盘价卖出：到期。始终未买入：未成交。剩余不足 N 行：未平仓，不计入任何比率。
成功率 = 达到 / (达到 + 到期)，附 95% Wilson 置信区间。
每次一股，不计手续费、不计税费，除开盘跳空外无滑点；相互重叠的预测各自计数。
FOLDER 代表其中的 *.csv 和 *.txt 文件，按文件名排序。
退出状态：0 所有文件均已读取，1 有文件无法读取或写入，2 用法错误。</translation>
    </message>
    <message>
        <location filename="../app/backtestcommand.cpp" line="44"/>
        <source>Rows after the day of a prediction that its orders stay valid (default %1).</source>
        <translation>预测日之后委托保持有效的行数（默认 %1）。</translation>
    </message>
    <message>
        <location filename="../app/backtestcommand.cpp" line="47"/>
        <source>Write every prediction as a CSV row to this file.</source>
        <translation>把每次预测作为一行 CSV 写入此文件。</translation>
    </message>
    <message>
        <location filename="../app/backtestcommand.cpp" line="48"/>
        <source>The command.</source>
        <translation>命令。</translation>
    </message>
    <message>
        <location filename="../app/backtestcommand.cpp" line="49"/>
        <source>Price files or folders of them.</source>
        <translation>行情文件或存放行情文件的文件夹。</translation>
    </message>
    <message>
        <location filename="../app/backtestcommand.cpp" line="68"/>
        <source>Cannot write %1: %2
</source>
        <translation>无法写入 %1：%2
</translation>
    </message>
    <message>
        <location filename="../app/backtestcommand.cpp" line="129"/>
        <source>--horizon needs a whole number of rows from 1 on, not &quot;%1&quot;.
</source>
        <translation>--horizon 需要从 1 起的整数行数，而不是“%1”。
</translation>
    </message>
</context>
<context>
    <name>BacktestWindow</name>
    <message>
        <location filename="../app/backtestwindow.cpp" line="31"/>
        <source>Backtest - %1</source>
        <translation>回测 - %1</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="39"/>
        <source>Backtest summary</source>
        <translation>回测汇总</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="45"/>
        <source>All years</source>
        <translation>全部年份</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="48"/>
        <source>Year shown</source>
        <translation>显示年份</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="49"/>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="52"/>
        <source>Save chart as &amp;PNG...</source>
        <translation>图表另存为 PNG(&amp;P)...</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="53"/>
        <source>Save chart as PNG</source>
        <translation>图表另存为 PNG</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="59"/>
        <source>Daily prices with entries and exits</source>
        <translation>日K线及买卖点</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="76"/>
        <source>&amp;Backtest</source>
        <translation>回测(&amp;B)</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="77"/>
        <source>&amp;Account</source>
        <translation>账户(&amp;A)</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="78"/>
        <source>Backtest and account pages</source>
        <translation>回测与账户页面</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="109"/>
        <source>Save chart</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="111"/>
        <source>PNG images (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <location filename="../app/backtestwindow.cpp" line="113"/>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>CandleChart</name>
    <message>
        <location filename="../app/candlechart.cpp" line="39"/>
        <source>close</source>
        <translation>收盘价</translation>
    </message>
    <message>
        <location filename="../app/candlechart.cpp" line="43"/>
        <source>daily candles</source>
        <translation>日K线</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/commandline.cpp" line="48"/>
        <source>Swing trade buy and sell points from the 5-day and 60-day averages.
With FILE, the input fields are filled from that price file.

Without a window: %1 analyse [--trace] [--save] FILE|FOLDER...
                  %1 backtest [--horizon N] [--trades OUT.csv] FILE|FOLDER...
                  %1 simulate [--capital YUAN] [--horizon N] [--trades OUT.csv]
                           [--equity OUT.csv] [fee options] FILE|FOLDER...</source>
        <translation>由 5 日与 60 日均价给出波段交易的买入点与卖出点。
给出 FILE 时，输入框按该行情文件填写。

不开窗口：%1 analyse [--trace] [--save] FILE|FOLDER...
          %1 backtest [--horizon N] [--trades OUT.csv] FILE|FOLDER...
          %1 simulate [--capital YUAN] [--horizon N] [--trades OUT.csv]
                   [--equity OUT.csv] [费用选项] FILE|FOLDER...</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="57"/>
        <source>A price file (CSV or text export).</source>
        <translation>行情文件（CSV 或文本导出）。</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="98"/>
        <source>No price file named.
</source>
        <translation>未指定行情文件。
</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="104"/>
        <source>No price file (*.csv, *.txt) in %1.
</source>
        <translation>%1 中没有行情文件（*.csv、*.txt）。
</translation>
    </message>
    <message>
        <location filename="../app/commandline.cpp" line="136"/>
        <source>Only one FILE fills the window.</source>
        <translation>窗口只能按一个 FILE 填写。</translation>
    </message>
</context>
<context>
    <name>PriceFileError</name>
    <message>
        <location filename="../bars/bar.h" line="34"/>
        <source>1 row</source>
        <translation>1 行</translation>
    </message>
    <message>
        <location filename="../bars/bar.h" line="35"/>
        <source>%1 rows</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <location filename="../bars/barfileerror.cpp" line="4"/>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>文件“%1”，第 %2 行：%3</translation>
    </message>
    <message>
        <location filename="../bars/barfileerror.cpp" line="9"/>
        <source>&quot;%1&quot;: %2</source>
        <translation>文件“%1”：%2</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="22"/>
        <source>date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="22"/>
        <source>open</source>
        <translation>开盘价</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="23"/>
        <source>high</source>
        <translation>最高价</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="23"/>
        <source>low</source>
        <translation>最低价</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="24"/>
        <source>close</source>
        <translation>收盘价</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="24"/>
        <source>volume</source>
        <translation>成交量</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="122"/>
        <source>the line is longer than %1 bytes</source>
        <translation>该行超过 %1 字节</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="124"/>
        <source>binary data, not a price file</source>
        <translation>二进制数据，不是行情文件</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="136"/>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="138"/>
        <location filename="../bars/barparser.cpp" line="169"/>
        <source>not a price file: no header row naming the columns</source>
        <translation>不是行情文件：没有列名表头行</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="140"/>
        <source>%1 of daily bars, at least %2 are needed</source>
        <translation>日线数据只有 %1，至少需要 %2 行</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="168"/>
        <source>the first line must give the stock code, name and period</source>
        <translation>第一行须给出股票代码、名称和周期</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="173"/>
        <source>no stock code on the first line</source>
        <translation>第一行没有股票代码</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="184"/>
        <source>no %1 column in the header row</source>
        <translation>表头行中没有“%1”列</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="195"/>
        <source>an empty line between rows</source>
        <translation>数据行之间有空行</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="196"/>
        <source>not a row: %1</source>
        <translation>不是数据行：%1</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="205"/>
        <source>the row has %1 fields, %2 are needed</source>
        <translation>该行有 %1 个字段，需要 %2 个</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="272"/>
        <source>the date %1 is not written yyyy-mm-dd or yyyy/mm/dd</source>
        <translation>日期 %1 的写法不是 yyyy-mm-dd 或 yyyy/mm/dd</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="275"/>
        <source>the date %1 does not exist</source>
        <translation>日期 %1 不存在</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="277"/>
        <source>the date %1 does not come after %2 on the row before</source>
        <translation>日期 %1 不晚于上一行的 %2</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="287"/>
        <source>the %1 field is not a number: &quot;%2&quot;</source>
        <translation>%1字段不是数字：“%2”</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="290"/>
        <source>the %1 is negative: %2</source>
        <translation>%1为负数：%2</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="297"/>
        <source>the high %1 is below the low %2</source>
        <translation>最高价 %1 低于最低价 %2</translation>
    </message>
    <message>
        <location filename="../bars/barparser.cpp" line="300"/>
        <source>the %1 %2 lies outside the low %3 and the high %4</source>
        <translation>%1 %2 不在最低价 %3 与最高价 %4 之间</translation>
    </message>
    <message>
        <location filename="../bars/barreader.cpp" line="87"/>
        <source>larger than %1 MiB, not a price file</source>
        <translation>大于 %1 MiB，不是行情文件</translation>
    </message>
    <message>
        <location filename="../bars/barreader.cpp" line="96"/>
        <location filename="../bars/barreader.cpp" line="99"/>
        <source>cannot open the file. %1</source>
        <translation>无法打开文件。%1</translation>
    </message>
    <message>
        <location filename="../bars/barreader.cpp" line="101"/>
        <source>a folder, not a price file</source>
        <translation>是文件夹，不是行情文件</translation>
    </message>
    <message>
        <location filename="../bars/barreader.cpp" line="103"/>
        <source>not a regular file (a FIFO, socket or device is not read)</source>
        <translation>不是普通文件（不读取管道、套接字或设备）</translation>
    </message>
    <message>
        <location filename="../bars/barreader.cpp" line="126"/>
        <source>cannot read the file. %1</source>
        <translation>无法读取文件。%1</translation>
    </message>
    <message>
        <location filename="../bars/pricefile.cpp" line="21"/>
        <source>the averages cannot be computed: %1</source>
        <translation>无法计算均价：%1</translation>
    </message>
</context>
<context>
    <name>PriceFileLoader</name>
    <message>
        <location filename="../app/pricefileloader.cpp" line="29"/>
        <source>Price files (*.csv *.txt);;All files (*)</source>
        <translation>行情文件 (*.csv *.txt);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ProgressLineText</name>
    <message>
        <location filename="../app/progressline.cpp" line="36"/>
        <source><byte value="xd"/>%1 of %2 files</source>
        <translation><byte value="xd"/>%1 / %2 个文件</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <location filename="../account/reporttext.cpp" line="51"/>
        <source>Start equity</source>
        <translation>期初资产</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="52"/>
        <source>Final equity</source>
        <translation>期末资产</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="53"/>
        <source>Total return</source>
        <translation>总收益率</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="54"/>
        <source>Annualised return</source>
        <translation>年化收益率</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="55"/>
        <source>Maximum drawdown</source>
        <translation>最大回撤</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="56"/>
        <source>  its peak</source>
        <translation>  回撤起点</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="57"/>
        <source>  its trough</source>
        <translation>  回撤低点</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="58"/>
        <source>Sharpe ratio</source>
        <translation>夏普比率</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="59"/>
        <source>Exposure</source>
        <translation>仓位占比</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="67"/>
        <source>Trades</source>
        <translation>交易次数</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="68"/>
        <source>  still open at the end</source>
        <translation>  期末未平仓</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="69"/>
        <source>Win rate</source>
        <translation>胜率</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="70"/>
        <source>Profit factor</source>
        <translation>盈亏比</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="71"/>
        <source>Commission</source>
        <translation>佣金</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="72"/>
        <source>Stamp duty</source>
        <translation>印花税</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="73"/>
        <source>Transfer fee</source>
        <translation>过户费</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="74"/>
        <source>Orders dropped, too little cash</source>
        <translation>资金不足而放弃的委托</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="88"/>
        <source>%1 (%2): %3 rows from %4 to %5, capital %6, horizon %7</source>
        <translation>%1（%2）：%4 至 %5 共 %3 行，本金 %6，有效期 %7 行</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="107"/>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <location filename="../account/reporttext.cpp" line="107"/>
        <source>Buy and hold</source>
        <translation>买入持有</translation>
    </message>
</context>
<context>
    <name>SimulateCommand</name>
    <message>
        <location filename="../app/simulatecommand.cpp" line="27"/>
        <source>Cash at the start, in yuan (default %1).</source>
        <translation>期初资金，单位元（默认 %1）。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="30"/>
        <source>Rows after the day of a prediction that its buy order stays valid (default %1).</source>
        <translation>预测日之后买入委托保持有效的行数（默认 %1）。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="34"/>
        <source>Commission rate on both sides (default 0.00025).</source>
        <translation>买卖双向佣金费率（默认 0.00025）。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="37"/>
        <source>Smallest commission of a trade, in yuan (default 5).</source>
        <translation>每笔交易最低佣金，单位元（默认 5）。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="39"/>
        <source>Pay no stamp duty on sells.</source>
        <translation>卖出时不缴印花税。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="40"/>
        <source>Pay no transfer fee.</source>
        <translation>不缴过户费。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="41"/>
        <source>Write every position as a CSV row to this file.</source>
        <translation>把每笔持仓作为一行 CSV 写入此文件。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="44"/>
        <source>Write the equity of every row, beside buy-and-hold&apos;s, as CSV to this file.</source>
        <translation>把每行的账户资产及买入持有的资产作为 CSV 写入此文件。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="56"/>
        <source>An account that follows every prediction of each price file under the A-share rules, beside buy-and-hold.
A prediction places a buy order at the buy point, valid on the next N rows, while no shares are held.
Bought at the open when it opens at or below the point, else at the point; as many shares as the cash
pays in lots of 100 (STAR: any number from 200). Sold from the next row on (T+1) when the high reaches
the sell point, else at the close of the last valid row. No trade on a row locked at its price limit.
Fees: commission, stamp duty on sells, transfer fee, each rounded half up to the fen.
A FOLDER stands for its *.csv and *.txt files, sorted by name.
Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage.</source>
        <translation>按 A 股规则跟随每个行情文件的每次预测进行模拟交易的账户，并与买入持有对比。
空仓时，每次预测在买入点挂买入委托，在随后 N 行内有效。
开盘价在买入点或以下时按开盘价买入，否则按买入点买入；按资金可买的数量以 100 股为一手买入
（科创板：200 股起任意股数）。从下一行起（T+1）最高价触及卖出点时卖出，否则按最后有效行的收盘价卖出。
涨跌停封板的行不交易。
费用：佣金、卖出印花税、过户费，各自四舍五入到分。
FOLDER 代表其中的 *.csv 和 *.txt 文件，按文件名排序。
退出状态：0 所有文件均已读取，1 有文件无法读取或写入，2 用法错误。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="70"/>
        <source>The command.</source>
        <translation>命令。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="71"/>
        <source>Price files or folders of them.</source>
        <translation>行情文件或存放行情文件的文件夹。</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="87"/>
        <source>Cannot write %1: %2
</source>
        <translation>无法写入 %1：%2
</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="142"/>
        <source>--%1 needs %2, not &quot;%3&quot;.
</source>
        <translation>--%1 需要%2，而不是“%3”。
</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="149"/>
        <source>an amount of yuan with at most two decimals</source>
        <translation>最多两位小数的元金额</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="156"/>
        <source>a whole number of rows from 1 on</source>
        <translation>从 1 起的整数行数</translation>
    </message>
    <message>
        <location filename="../app/simulatecommand.cpp" line="159"/>
        <source>a rate below 1 with at most eight decimals</source>
        <translation>小于 1、最多八位小数的费率</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <location filename="../backtest/summarytext.cpp" line="30"/>
        <source>success = reached / (reached + expired); open predictions count in no rate.
Predictions on consecutive days overlap, and each of them is counted.
</source>
        <translation>成功率 = 达到 / (达到 + 到期)；未平仓的预测不计入任何比率。
相邻交易日的预测相互重叠，每次预测都单独计数。
</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="37"/>
        <source>days</source>
        <translation>天数</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="38"/>
        <source>not worth</source>
        <translation>不值得做</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="39"/>
        <source>errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="40"/>
        <source>inverted</source>
        <translation>买卖点倒挂</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="41"/>
        <source>predictions</source>
        <translation>预测</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="42"/>
        <source>unfilled</source>
        <translation>未成交</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="43"/>
        <source>reached</source>
        <translation>达到</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="44"/>
        <source>expired</source>
        <translation>到期</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="45"/>
        <source>open</source>
        <translation>未平仓</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="51"/>
        <source>success</source>
        <translation>成功率</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="52"/>
        <source>95% interval</source>
        <translation>95% 置信区间</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="53"/>
        <source>mean return</source>
        <translation>平均收益率</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="54"/>
        <source>median return</source>
        <translation>收益率中位数</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="55"/>
        <source>mean rows held</source>
        <translation>平均持仓行数</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="94"/>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="96"/>
        <source>mode %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="122"/>
        <source>%1: %2, orders valid for %3 after each prediction
</source>
        <translation>%1：%2，每次预测后委托有效 %3
</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="130"/>
        <source>%1 (stock %2)</source>
        <translation>%1（股票 %2）</translation>
    </message>
    <message>
        <location filename="../backtest/summarytext.cpp" line="136"/>
        <source>All %1 files together</source>
        <translation>全部 %1 个文件合计</translation>
    </message>
</context>
<context>
    <name>TradeChart</name>
    <message>
        <location filename="../app/tradechart.cpp" line="43"/>
        <source>%1: entry</source>
        <translation>%1：买入</translation>
    </message>
    <message>
        <location filename="../app/tradechart.cpp" line="45"/>
        <source>%1: exit</source>
        <translation>%1：卖出</translation>
    </message>
    <message>
        <location filename="../app/tradechart.cpp" line="54"/>
        <source>gained</source>
        <translation>盈利</translation>
    </message>
    <message>
        <location filename="../app/tradechart.cpp" line="55"/>
        <source>lost</source>
        <translation>亏损</translation>
    </message>
</context>
</TS>
