<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccountCharts</name>
    <message>
        <source>account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>buy and hold</source>
        <translation>买入持有</translation>
    </message>
    <message>
        <source>account drawdown %</source>
        <translation>账户回撤 %</translation>
    </message>
    <message>
        <source>buy and hold drawdown %</source>
        <translation>买入持有回撤 %</translation>
    </message>
</context>
<context>
    <name>AccountOptions</name>
    <message>
        <source>Cash at the start, in yuan (default %1).</source>
        <translation>期初资金，单位元（默认 %1）。</translation>
    </message>
    <message>
        <source>Commission rate on both sides (default 0.00025).</source>
        <translation>买卖双向佣金费率（默认 0.00025）。</translation>
    </message>
    <message>
        <source>Smallest commission of a trade, in yuan (default 5).</source>
        <translation>每笔交易最低佣金，单位元（默认 5）。</translation>
    </message>
    <message>
        <source>Pay no stamp duty on sells.</source>
        <translation>卖出时不缴印花税。</translation>
    </message>
    <message>
        <source>Pay no transfer fee.</source>
        <translation>不缴过户费。</translation>
    </message>
    <message>
        <source>--%1 needs %2, not &quot;%3&quot;.
</source>
        <translation>--%1 需要%2，而不是“%3”。
</translation>
    </message>
    <message>
        <source>an amount of yuan with at most two decimals</source>
        <translation>最多两位小数的元金额</translation>
    </message>
    <message>
        <source>a rate below 1 with at most eight decimals</source>
        <translation>小于 1、最多八位小数的费率</translation>
    </message>
    <message>
        <source>Warning: %1 is no A share (%2); the account&apos;s rules are those of A shares.
</source>
        <translation>警告：%1 不是A股（%2），账户按A股规则计算。
</translation>
    </message>
</context>
<context>
    <name>AccountPage</name>
    <message>
        <source> yuan</source>
        <translation> 元</translation>
    </message>
    <message>
        <source>Capital in yuan</source>
        <translation>本金（元）</translation>
    </message>
    <message>
        <source>&amp;Capital:</source>
        <translation>本金(&amp;C)：</translation>
    </message>
    <message>
        <source>Save charts as &amp;PNG...</source>
        <translation>图表另存为 PNG(&amp;P)...</translation>
    </message>
    <message>
        <source>Save account charts as PNG</source>
        <translation>账户图表另存为 PNG</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Buy and hold</source>
        <translation>买入持有</translation>
    </message>
    <message>
        <source>Account report</source>
        <translation>账户报告</translation>
    </message>
    <message>
        <source>Equity of the account and of buy-and-hold</source>
        <translation>账户与买入持有的资产净值</translation>
    </message>
    <message>
        <source>Drawdowns of the account and of buy-and-hold</source>
        <translation>账户与买入持有的回撤</translation>
    </message>
    <message>
        <source>Save charts</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>AnalyseCommand</name>
    <message>
        <source>Also print the trace lines, as the ticked 测试 box does.</source>
        <translation>同时输出跟踪行，如同勾选“测试”框。</translation>
    </message>
    <message>
        <source>Append the printed prediction (and trace) lines to log.txt, as 保存预测 does.</source>
        <translation>把输出的预测行（及跟踪行）追加到 log.txt，如同“保存预测”。</translation>
    </message>
    <message>
        <source>Runs the Analyse command on the ten fields of each price file&apos;s last day and prints one line per file: the prediction line, or the stock code, a TAB and 不值得做 or the error.
A FOLDER stands for its *.csv, *.txt and *.day files, sorted by name; in the charting software&apos;s layout
(its install folder, vipdoc, a market&apos;s lday) for its day files by market (sh, sz, bj) and code.
Exit status: 0 every file was read, 1 a file could not be read, 2 bad usage.</source>
        <translation>对每个行情文件最后一天的十个字段执行“分析”，每个文件输出一行：预测行，或股票代码、一个制表符，再加“不值得做”或错误信息。
FOLDER 代表其中的 *.csv、*.txt 和 *.day 文件，按文件名排序；若是行情软件的目录结构（其安装目录、vipdoc、某市场的 lday），
则代表其中的日线文件，按市场（sh、sz、bj）和代码排序。
退出状态：0 所有文件均已读取，1 有文件无法读取，2 用法错误。</translation>
    </message>
</context>
<context>
    <name>BacktestCommand</name>
    <message>
        <source>Rows after the day of a prediction that its orders stay valid (default %1).</source>
        <translation>预测日之后委托保持有效的行数（默认 %1）。</translation>
    </message>
    <message>
        <source>Write every prediction as a CSV row to this file.</source>
        <translation>把每次预测作为一行 CSV 写入此文件。</translation>
    </message>
    <message>
        <source>--horizon needs a whole number of rows from 1 on, not &quot;%1&quot;.
</source>
        <translation>--horizon 需要从 1 起的整数行数，而不是“%1”。
</translation>
    </message>
    <message>
        <source>Backtest of the buy and sell points on each price file&apos;s own history. Every day with 59 days before it
is analysed as the window would that evening; the orders of a prediction are valid on the next N rows.
Bought on the first row whose low reaches the buy point: at the open if it opens there, else at the
point. Sold on the first row whose high reaches the sell point, at the open if a later row opens there,
else at the point; the buying row counts only after a buy at the open, as the order of a day&apos;s low and
high is unknown: reached. Else sold at the close of row N: expired. Never bought: unfilled. Fewer than
N rows left: open, in no rate. Success rate = reached / (reached + expired), 95% Wilson interval.
One share, no fees, no taxes, no slippage beyond an opening gap; overlapping predictions each count.
A FOLDER stands for its *.csv, *.txt and *.day files, sorted by name; in the charting software&apos;s layout
(its install folder, vipdoc, a market&apos;s lday) for its day files by market (sh, sz, bj) and code.
Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage.</source>
        <translation>在每个行情文件自身的历史上回测买入点与卖出点。之前有 59 个交易日的每一天，都按当晚窗口的方式分析；
一次预测的委托在随后 N 行内有效。
最低价触及买入点的第一行买入：若开盘价已在买入点或以下，按开盘价成交，否则按买入点成交。
最高价触及卖出点的第一行卖出：若其后某行开盘即在卖出点或以上，按开盘价成交，否则按卖出点成交；
由于一天之内最低价与最高价的先后未知，买入当行仅在按开盘价买入时才计入：达到。
否则按第 N 行收盘价卖出：到期。始终未买入：未成交。剩余不足 N 行：未平仓，不计入任何比率。
成功率 = 达到 / (达到 + 到期)，附 95% Wilson 置信区间。
每次一股，不计手续费、不计税费，除开盘跳空外无滑点；相互重叠的预测各自计数。
FOLDER 代表其中的 *.csv、*.txt 和 *.day 文件，按文件名排序；若是行情软件的目录结构（其安装目录、vipdoc、某市场的 lday），
则代表其中的日线文件，按市场（sh、sz、bj）和代码排序。
退出状态：0 所有文件均已读取，1 有文件无法读取或写入，2 用法错误。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>BacktestSummary</name>
    <message numerus="yes">
        <source>ex-rights: %n day(s) left out, in no count above and no rate: an ex-rights gap lies within their 60 rows or their horizon.
</source>
        <translation>
            <numerusform>除权：剔除 %n 天，不计入以上任何计数和比率：其 60 行或有效期内有除权缺口。
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BacktestWindow</name>
    <message>
        <source>Backtest - %1</source>
        <translation>回测 - %1</translation>
    </message>
    <message>
        <source>Backtest summary</source>
        <translation>回测汇总</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>全部年份</translation>
    </message>
    <message>
        <source>Year shown</source>
        <translation>显示年份</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>Save chart as &amp;PNG...</source>
        <translation>图表另存为 PNG(&amp;P)...</translation>
    </message>
    <message>
        <source>Save chart as PNG</source>
        <translation>图表另存为 PNG</translation>
    </message>
    <message>
        <source>Daily prices with entries and exits</source>
        <translation>日K线及买卖点</translation>
    </message>
    <message>
        <source>&amp;Backtest</source>
        <translation>回测(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>账户(&amp;A)</translation>
    </message>
    <message>
        <source>Backtest and account pages</source>
        <translation>回测与账户页面</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Save the chart as &amp;PNG…</source>
        <translation>图表另存为 PNG(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>The &amp;backtest</source>
        <translation>回测(&amp;B)</translation>
    </message>
    <message>
        <source>The &amp;account</source>
        <translation>账户(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>User &amp;guide</source>
        <translation>用户指南(&amp;G)</translation>
    </message>
    <message>
        <source>Alt+B	the backtest page</source>
        <translation>Alt+B	回测页</translation>
    </message>
    <message>
        <source>Alt+A	the account page</source>
        <translation>Alt+A	账户页</translation>
    </message>
    <message>
        <source>Alt+S	the year shown</source>
        <translation>Alt+S	显示年份</translation>
    </message>
    <message>
        <source>Alt+P	save the chart as PNG</source>
        <translation>Alt+P	图表另存为 PNG</translation>
    </message>
    <message>
        <source>Ctrl+C	copy the selected figures</source>
        <translation>Ctrl+C	复制选中的数字</translation>
    </message>
</context>
<context>
    <name>CandleChart</name>
    <message>
        <source>close</source>
        <translation>收盘价</translation>
    </message>
    <message>
        <source>daily candles</source>
        <translation>日K线</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>No price file named.
</source>
        <translation>未指定行情文件。
</translation>
    </message>
    <message>
        <source>Only one FILE fills the window.</source>
        <translation>窗口只能按一个 FILE 填写。</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>命令。</translation>
    </message>
    <message>
        <source>Price files or folders of them.</source>
        <translation>行情文件或存放行情文件的文件夹。</translation>
    </message>
    <message>
        <source>No price file (*.csv, *.txt, *.day) in %1.
</source>
        <translation>%1 中没有行情文件（*.csv、*.txt、*.day）。
</translation>
    </message>
    <message>
        <source>A price file (CSV or text export), or a folder to scan.</source>
        <translation>行情文件（CSV 或文本导出），或要扫描的文件夹。</translation>
    </message>
    <message>
        <source>Open the scan window; without FOLDER, ask for one.</source>
        <translation>打开扫描窗口；未给出 FOLDER 时询问文件夹。</translation>
    </message>
    <message>
        <source>Swing trade buy and sell points from the 5-day and 60-day averages.
With FILE, the input fields are filled from that price file; with FOLDER, the scan window opens on its price files.

Without a window: %1 analyse [--trace] [--save] FILE|FOLDER...
                  %1 backtest [--horizon N] [--trades OUT.csv] FILE|FOLDER...
                  %1 simulate [--capital YUAN] [--horizon N] [--trades OUT.csv]
                           [--equity OUT.csv] [fee options] FILE|FOLDER...
                  %1 scan [--horizon N] [--csv OUT.csv] FILE|FOLDER...
                  %1 portfolio [--positions N] [--horizon N] [--benchmark FILE|CODE]
                           [--capital YUAN] [fee options] FILE|FOLDER...
                  %1 scorecard [--log FILE] [--horizon N] [--same-day] [--csv OUT.csv]
                           FOLDER|FILE...</source>
        <translation>由 5 日与 60 日均价给出波段交易的买入点与卖出点。
给出 FILE 时，输入框按该行情文件填写；给出 FOLDER 时，打开扫描窗口扫描其中的行情文件。

不开窗口：%1 analyse [--trace] [--save] FILE|FOLDER...
          %1 backtest [--horizon N] [--trades OUT.csv] FILE|FOLDER...
          %1 simulate [--capital YUAN] [--horizon N] [--trades OUT.csv]
                   [--equity OUT.csv] [费用选项] FILE|FOLDER...
          %1 scan [--horizon N] [--csv OUT.csv] FILE|FOLDER...
          %1 portfolio [--positions N] [--horizon N] [--benchmark FILE|CODE]
                   [--capital YUAN] [费用选项] FILE|FOLDER...
          %1 scorecard [--log FILE] [--horizon N] [--same-day] [--csv OUT.csv]
                   FOLDER|FILE...</translation>
    </message>
</context>
<context>
    <name>CommandSettings</name>
    <message>
        <source>The ex-rights folder of the settings, %1, is gone; the events are looked for beside vipdoc or inside the folders named.
</source>
        <translation>设置中的除权文件夹 %1 已不存在；改在 vipdoc 旁或所给文件夹内查找除权数据。
</translation>
    </message>
</context>
<context>
    <name>CompactRows</name>
    <message>
        <source>the price %1 lies beyond what the portfolio holds of a file&apos;s prices</source>
        <translation>价格 %1 超出组合所能容纳的价格范围</translation>
    </message>
</context>
<context>
    <name>DayFile</name>
    <message>
        <source>the date %1 does not exist</source>
        <translation>日期 %1 不存在</translation>
    </message>
    <message>
        <source>the date %1 does not come after %2 on the record before</source>
        <translation>日期 %1 不晚于上一条记录的 %2</translation>
    </message>
    <message>
        <source>the high %1 is below the low %2</source>
        <translation>最高价 %1 低于最低价 %2</translation>
    </message>
    <message>
        <source>the open %1 lies outside the low %2 and the high %3</source>
        <translation>开盘价 %1 不在最低价 %2 与最高价 %3 之间</translation>
    </message>
    <message>
        <source>the close %1 lies outside the low %2 and the high %3</source>
        <translation>收盘价 %1 不在最低价 %2 与最高价 %3 之间</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot;: %n byte(s) after the last whole record left out; the file is being written.</source>
        <translation>
            <numerusform>文件“%1”：最后一条完整记录之后的 %n 字节未读取；该文件正在写入。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 条记录</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 条记录</translation>
    </message>
    <message>
        <source>%1 of daily bars, at least %2 are needed</source>
        <translation>日线数据只有 %1，至少需要 %2 条</translation>
    </message>
</context>
<context>
    <name>EventsFileError</name>
    <message>
        <source>ex-rights file &quot;%1&quot;, line %2: %3</source>
        <translation>除权除息文件“%1”，第 %2 行：%3</translation>
    </message>
    <message>
        <source>ex-rights file &quot;%1&quot;: %2</source>
        <translation>除权除息文件“%1”：%2</translation>
    </message>
    <message>
        <source>no header line</source>
        <translation>没有标题行</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>缺少 %1 列</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; is no whole number</source>
        <translation>类别“%1”不是整数</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is neither like 2015-05-05 nor like 20150505</source>
        <translation>日期“%1”既不是 2015-05-05 也不是 20150505 的格式</translation>
    </message>
    <message>
        <source>too many events within 60 rows to adjust exactly</source>
        <translation>60 行内的除权除息事件太多，无法精确复权</translation>
    </message>
    <message>
        <source>%1 fields, the header&apos;s columns need %2</source>
        <translation>只有 %1 个字段，标题行的列需要 %2 个</translation>
    </message>
    <message>
        <source>the cash dividend leaves no price above 0 from the close before the ex-date</source>
        <translation>现金分红不低于除权除息日前收盘价，除权后价格不为正</translation>
    </message>
    <message>
        <source>ex-rights file &quot;%1&quot;, record %2: %3</source>
        <translation>除权文件“%1”，第 %2 条记录：%3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number of at most nine significant digits, nine before the point and nine after it</source>
        <translation>%1“%2”不是有效数字（最多九位有效数字，整数和小数部分各最多九位）</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, no count of records</source>
        <translation>
            <numerusform>仅 %n 字节，没有记录数</numerusform>
        </translation>
    </message>
    <message>
        <source>cut short: %1 bytes where the count of %2 records needs %3</source>
        <translation>文件不完整：共 %1 字节，而 %2 条记录需要 %3 字节</translation>
    </message>
    <message>
        <source>%1 bytes after the last of %2 records</source>
        <translation>%2 条记录之后多出 %1 字节</translation>
    </message>
    <message>
        <source>the code &quot;%1&quot; is not six digits</source>
        <translation>代码“%1”不是六位数字</translation>
    </message>
    <message>
        <source>the date %1 is no date</source>
        <translation>日期 %1 无效</translation>
    </message>
</context>
<context>
    <name>ExRights</name>
    <message>
        <source>&quot;%1&quot;: the open of %2 lies beyond the daily limit, an ex-rights gap; the averages mix prices from before and after it.</source>
        <translation>文件“%1”：%2 的开盘价超出涨跌幅限制，为除权缺口；均价混合了除权前后的价格。</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>User guide</source>
        <translation>用户指南</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>User guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>The guide to the program; Tab moves between its links, Enter follows one</source>
        <translation>本软件的使用说明；Tab 在链接间移动，回车打开链接</translation>
    </message>
</context>
<context>
    <name>HistoryLines</name>
    <message>
        <source>Cannot read the history file %1: %2</source>
        <translation>无法读取历史文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>IndustryFiles</name>
    <message>
        <source>line %1 is not in the file&apos;s layout</source>
        <translation>第 %1 行不符合该文件的格式</translation>
    </message>
</context>
<context>
    <name>InstrumentClass</name>
    <message>
        <source>A share</source>
        <translation>A股</translation>
    </message>
    <message>
        <source>B share</source>
        <translation>B股</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>债券</translation>
    </message>
    <message>
        <source>Fund</source>
        <translation>基金</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Keys</source>
        <translation>快捷键</translation>
    </message>
</context>
<context>
    <name>MarketNames</name>
    <message>
        <source>The stock names and industries in &quot;%1&quot; are left out: %2.</source>
        <translation>未采用“%1”中的股票名称和行业：%2。</translation>
    </message>
</context>
<context>
    <name>MarketOptions</name>
    <message>
        <source>Of day files keep only A shares: Shanghai 60 and 68, Shenzhen 00 and 30, Beijing.</source>
        <translation>日线文件只保留 A 股：沪市 60、68，深市 00、30，北交所。</translation>
    </message>
    <message>
        <source>Of day files keep only these markets, e.g. sh,sz.</source>
        <translation>日线文件只保留这些市场，例如 sh,sz。</translation>
    </message>
    <message>
        <source>--market takes sh, sz and bj, not &quot;%1&quot;.</source>
        <translation>--market 只接受 sh、sz 和 bj，而不是“%1”。</translation>
    </message>
    <message>
        <source>--market needs at least one of sh, sz and bj.</source>
        <translation>--market 至少需要 sh、sz、bj 之一。</translation>
    </message>
    <message>
        <source>Read the ex-rights events of day files (sh600000.csv for sh600000.day) from this folder, or from this gbbq file, instead of xdxr or T0002/hq_cache/gbbq beside vipdoc or xdxr inside the folder named.</source>
        <translation>从此文件夹（sh600000.day 对应 sh600000.csv）或此 gbbq 文件读取日线文件的除权除息数据，而不是 vipdoc 旁的 xdxr 或 T0002/hq_cache/gbbq，或所给文件夹内的 xdxr。</translation>
    </message>
    <message>
        <source>--ex-rights: &quot;%1&quot; is neither a folder nor a file.</source>
        <translation>--ex-rights：“%1”既不是文件夹也不是文件。</translation>
    </message>
</context>
<context>
    <name>MenuWindow</name>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>Welcome. To begin, scan a market folder: File → Scan a market folder… (Ctrl+L).</source>
        <translation>欢迎使用。请先扫描行情文件夹：文件 → 扫描行情文件夹…（Ctrl+L）。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open a price file…</source>
        <translation>打开行情文件(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Scan a market folder…</source>
        <translation>扫描行情文件夹(&amp;S)…</translation>
    </message>
    <message>
        <source>Scan the &amp;last market folder</source>
        <translation>扫描上次的行情文件夹(&amp;L)</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>最近的文件(&amp;F)</translation>
    </message>
    <message>
        <source>Recent fol&amp;ders</source>
        <translation>最近的文件夹(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>A&amp;nalysis</source>
        <translation>分析(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>分析(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Backtest of the file last opened</source>
        <translation>回测上次打开的文件(&amp;B)</translation>
    </message>
    <message>
        <source>A&amp;ccount of the file last opened</source>
        <translation>上次打开的文件的账户(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save the display to the history</source>
        <translation>保存预测(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;lear the display</source>
        <translation>清空显示(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;View the history</source>
        <translation>查看历史预测(&amp;V)</translation>
    </message>
    <message>
        <source>Clear the &amp;history</source>
        <translation>清空历史预测(&amp;H)</translation>
    </message>
    <message>
        <source>Settin&amp;gs</source>
        <translation>设置(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>选项(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>User &amp;guide</source>
        <translation>用户指南(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>No longer there, taken off the list:
%1</source>
        <translation>以下位置已不存在，已从列表中移除：
%1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>%1 %2
Swing trade buy and sell points from moving averages.
Licence: GNU General Public License, version 3.
History: %3
Settings: %4</source>
        <translation>%1 %2
由均价给出波段交易的买入点与卖出点。
许可证：GNU 通用公共许可证第 3 版。
历史预测：%3
设置：%4</translation>
    </message>
    <message>
        <source>Prediction &amp;scorecard…</source>
        <translation>历史预测记分卡(&amp;S)…</translation>
    </message>
    <message>
        <source>Enter in 5日, 60日, 昨收盘	analyse</source>
        <translation>在 5日、60日、昨收盘 中回车	分析</translation>
    </message>
    <message>
        <source>Alt+T	the test box</source>
        <translation>Alt+T	“测试”框</translation>
    </message>
    <message>
        <source>Alt+F, Alt+N, Alt+G, Alt+H	the menus</source>
        <translation>Alt+F、Alt+N、Alt+G、Alt+H	各菜单</translation>
    </message>
</context>
<context>
    <name>NameFile</name>
    <message>
        <source>%1 bytes are not a header of 50 bytes and whole records of 314</source>
        <translation>%1 字节不是 50 字节的文件头加若干完整的 314 字节记录</translation>
    </message>
    <message>
        <source>record %1 does not start with a six-digit code</source>
        <translation>第 %1 条记录不是以六位代码开头</translation>
    </message>
</context>
<context>
    <name>NextDayOrdersText</name>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Sell point</source>
        <translation>卖出点</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>股数</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Rows left</source>
        <translation>剩余交易日</translation>
    </message>
    <message>
        <source>Signal date</source>
        <translation>信号日期</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Orders for the next trading day</source>
        <translation>下一交易日委托</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>无。</translation>
    </message>
</context>
<context>
    <name>OrdersPage</name>
    <message>
        <source>Print orders to PDF</source>
        <translation>打印委托到 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Orders for the next trading day</source>
        <translation>明日委托</translation>
    </message>
    <message>
        <source>A sell for each stock held, then a buy for each live order, in the order the day works them</source>
        <translation>每只持仓股票一笔卖出委托，再是每个有效的买入委托，按次日执行的先后排列</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>导出CSV…</translation>
    </message>
    <message>
        <source>Export orders as CSV</source>
        <translation>导出委托为 CSV</translation>
    </message>
    <message>
        <source>Writes the orders as the portfolio command&apos;s --orders file (Ctrl+E)</source>
        <translation>按组合回测命令 --orders 的格式写出委托 (Ctrl+E)</translation>
    </message>
    <message>
        <source>Print to PDF…</source>
        <translation>打印到PDF…</translation>
    </message>
    <message>
        <source>Print orders</source>
        <translation>打印委托</translation>
    </message>
    <message>
        <source>Prints the orders to a PDF file to take to the broker&apos;s terminal</source>
        <translation>把委托打印成 PDF 文件，便于在券商交易终端下单</translation>
    </message>
    <message>
        <source>Left by the evening of %1</source>
        <translation>%1 收盘后生成</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>PortfolioBounds</name>
    <message>
        <source>a whole number of stocks from %1 to %2</source>
        <translation>%1 到 %2 之间的整数只数</translation>
    </message>
    <message>
        <source>whole numbers of stocks from %1 to %2, separated by commas</source>
        <translation>%1 到 %2 之间的整数只数，以逗号分隔</translation>
    </message>
    <message>
        <source>a whole number of rows from %1 to %2</source>
        <translation>%1 到 %2 之间的整数行数</translation>
    </message>
    <message>
        <source>whole numbers of rows from %1 to %2, separated by commas</source>
        <translation>%1 到 %2 之间的整数行数，以逗号分隔</translation>
    </message>
    <message>
        <source>a whole number of trades from %1 to %2</source>
        <translation>%1 到 %2 之间的整数次数</translation>
    </message>
</context>
<context>
    <name>PortfolioCharts</name>
    <message>
        <source>portfolio</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>benchmark</source>
        <translation>基准</translation>
    </message>
    <message>
        <source>portfolio drawdown %</source>
        <translation>组合回撤 %</translation>
    </message>
    <message>
        <source>benchmark drawdown %</source>
        <translation>基准回撤 %</translation>
    </message>
</context>
<context>
    <name>PortfolioCommand</name>
    <message>
        <source>Analyse every file again, without the cache in %1.</source>
        <translation>不用 %1 中的缓存，全部文件重新分析。</translation>
    </message>
    <message>
        <source>Stocks held at most, each bought with equity / N (default %1); a list such as 1,3,5 sweeps.</source>
        <translation>最多持股只数，每只以总资产 / N 买入（默认 %1）；给出 1,3,5 这样的列表则做参数扫描。</translation>
    </message>
    <message>
        <source>Rows after the day of a prediction that its buy order stays valid (default %1); a list such as 5,10,20 sweeps.</source>
        <translation>预测日之后买入委托有效的行数（默认 %1）；给出 5,10,20 这样的列表则做参数扫描。</translation>
    </message>
    <message>
        <source>Closed predictions a stock needs in its track record to be bought (default %1).</source>
        <translation>个股历史战绩中至少需要的已了结预测数，才可买入（默认 %1）。</translation>
    </message>
    <message>
        <source>The benchmark: a price file, or the code of a file named, such as sh000300.</source>
        <translation>比较基准：一个行情文件，或所给文件中的代码，如 sh000300。</translation>
    </message>
    <message>
        <source>First day traded (yyyy-mm-dd).</source>
        <translation>交易首日（yyyy-mm-dd）。</translation>
    </message>
    <message>
        <source>Last day traded (yyyy-mm-dd).</source>
        <translation>交易末日（yyyy-mm-dd）。</translation>
    </message>
    <message>
        <source>Write every position as a CSV row to this file.</source>
        <translation>把每笔持仓作为一行 CSV 写入此文件。</translation>
    </message>
    <message>
        <source>Write each day&apos;s cash, positions, equity and benchmark as CSV to this file.</source>
        <translation>把每日现金、持股只数、总资产和基准作为 CSV 写入此文件。</translation>
    </message>
    <message>
        <source>Write the monthly returns as CSV to this file.</source>
        <translation>把月度收益率作为 CSV 写入此文件。</translation>
    </message>
    <message>
        <source>Write the sweep&apos;s line of each combination as CSV to this file.</source>
        <translation>把参数扫描中每个组合的一行作为 CSV 写入此文件。</translation>
    </message>
    <message>
        <source>Give each combination&apos;s figures before this day and from it on (yyyy-mm-dd).</source>
        <translation>分别给出每个组合在此日之前和自此日起的指标（yyyy-mm-dd）。</translation>
    </message>
    <message>
        <source>The price files traded as one account against a benchmark, day by day under the A-share rules.
Each day held stocks are sold first (reached, else expired), then the orders are bought in the order
placed, each with at most equity / N. Each evening the predicting stocks not held, with at least M
closed predictions, are ranked by the lower bound of the 95 % Wilson interval of their track record
and the best take the free places. Index files (sh000, sh880, sh881, sh999, sz399) are not traded.
With lists for --positions and --horizon, one line per combination (the sweep).
Each file&apos;s analysis is kept in the scan&apos;s cache; a file analysed before is only read.
Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage.</source>
        <translation>把这些行情文件作为一个账户，按 A 股规则逐日交易，并与比较基准对照。
每日先卖出持仓（到达卖点，否则到期），再按下单先后买入委托，每笔至多总资产 / N。
每晚对有预测、未持有且至少有 M 笔已了结预测的个股，按其战绩 95 % Wilson 区间下限排名，
名列前茅者占据空余仓位。指数文件（sh000、sh880、sh881、sh999、sz399）不参与交易。
--positions 和 --horizon 给出列表时，每个组合一行（参数扫描）。
每个文件的分析结果保存在扫描的缓存中；已分析过的文件只需读取。
退出状态：0 所有文件均已读取，1 有文件无法读取或写入，2 用法错误。</translation>
    </message>
    <message>
        <source>a date such as 2024-01-31</source>
        <translation>形如 2024-01-31 的日期</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>No benchmark file %1.
</source>
        <translation>找不到比较基准文件 %1。
</translation>
    </message>
    <message>
        <source>Write the next trading day&apos;s orders, left by the last day, as CSV to this file; with lists, the first combination&apos;s.</source>
        <translation>把最后一天留下的下一交易日委托写成 CSV 文件；给出列表时取第一个组合的。</translation>
    </message>
</context>
<context>
    <name>PortfolioOptions</name>
    <message>
        <source>%1 needs %2, not &quot;%3&quot;.</source>
        <translation>%1 须为%2，而不是“%3”。</translation>
    </message>
    <message>
        <source>&amp;Positions:</source>
        <translation>持仓只数(&amp;P)：</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>持仓只数</translation>
    </message>
    <message>
        <source>Stocks held at most, each bought with equity / N; a list such as 1,3,5 sweeps</source>
        <translation>最多同时持有的股票只数，每只以净值 / N 买入；填 1,3,5 这样的列表则做参数扫描</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>委托有效期</translation>
    </message>
    <message>
        <source>Rows after a prediction that its buy order stays valid; a list such as 5,10,20 sweeps</source>
        <translation>预测之后买入委托有效的行数；填 5,10,20 这样的列表则做参数扫描</translation>
    </message>
    <message>
        <source>Minimum trades</source>
        <translation>最少交易次数</translation>
    </message>
    <message>
        <source>Closed predictions a stock needs in its track record to be bought</source>
        <translation>股票的历史战绩中须有的已了结预测次数，够数才买入</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>本金</translation>
    </message>
    <message>
        <source>The capital in yuan on the first day</source>
        <translation>首日的本金，单位元</translation>
    </message>
    <message>
        <source>Commission rate</source>
        <translation>佣金费率</translation>
    </message>
    <message>
        <source>The commission as a rate of the value traded</source>
        <translation>佣金占成交金额的比率</translation>
    </message>
    <message>
        <source>Minimum commission</source>
        <translation>最低佣金</translation>
    </message>
    <message>
        <source>The least commission of an order, in yuan</source>
        <translation>每笔委托的最低佣金，单位元</translation>
    </message>
    <message>
        <source>Stamp duty on sells</source>
        <translation>卖出收印花税</translation>
    </message>
    <message>
        <source>Whether sells pay the stamp duty</source>
        <translation>卖出时是否缴纳印花税</translation>
    </message>
    <message>
        <source>Transfer fee</source>
        <translation>过户费</translation>
    </message>
    <message>
        <source>Whether orders pay the transfer fee</source>
        <translation>成交时是否缴纳过户费</translation>
    </message>
    <message>
        <source>&amp;Benchmark:</source>
        <translation>基准(&amp;B)：</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>基准</translation>
    </message>
    <message>
        <source>The benchmark: a code of the folder&apos;s files such as sh000300, or a price file; empty for none</source>
        <translation>比较基准：文件夹中文件的代码，如 sh000300，或一个行情文件；留空则不比较</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Choose the benchmark file</source>
        <translation>选择基准文件</translation>
    </message>
    <message>
        <source>Asks for a price file to be the benchmark</source>
        <translation>选择一个行情文件作为比较基准</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始日</translation>
    </message>
    <message>
        <source>First day traded (yyyy-mm-dd); empty for the first day there is</source>
        <translation>第一个交易日（yyyy-mm-dd）；留空则从最早的一天起</translation>
    </message>
    <message>
        <source>To</source>
        <translation>截止日</translation>
    </message>
    <message>
        <source>Last day traded (yyyy-mm-dd); empty for the last day there is</source>
        <translation>最后一个交易日（yyyy-mm-dd）；留空则到最近的一天</translation>
    </message>
    <message>
        <source>Sp&amp;lit:</source>
        <translation>分段日(&amp;L)：</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分段日</translation>
    </message>
    <message>
        <source>A sweep&apos;s figures before this day and from it on (yyyy-mm-dd); empty for none</source>
        <translation>参数扫描分别统计此日之前与此日起的数据（yyyy-mm-dd）；留空则不分段</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <translation>yyyy-mm-dd</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Price files (*.day *.csv *.txt)</source>
        <translation>行情文件 (*.day *.csv *.txt)</translation>
    </message>
    <message>
        <source>No benchmark file %1.</source>
        <translation>找不到比较基准文件 %1。</translation>
    </message>
    <message>
        <source>a date such as 2024-01-31</source>
        <translation>形如 2024-01-31 的日期</translation>
    </message>
    <message>
        <source>Hori&amp;zon:</source>
        <translation>委托有效期(&amp;Z)：</translation>
    </message>
    <message>
        <source>M&amp;inimum trades:</source>
        <translation>最少交易次数(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Capital:</source>
        <translation>本金(&amp;C)：</translation>
    </message>
    <message>
        <source>Co&amp;mmission rate:</source>
        <translation>佣金费率(&amp;M)：</translation>
    </message>
    <message>
        <source>Minim&amp;um commission:</source>
        <translation>最低佣金(&amp;U)：</translation>
    </message>
    <message>
        <source>Stamp &amp;duty on sells</source>
        <translation>卖出收印花税(&amp;D)</translation>
    </message>
    <message>
        <source>Tr&amp;ansfer fee</source>
        <translation>过户费(&amp;A)</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>起始日(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>截止日(&amp;T)：</translation>
    </message>
</context>
<context>
    <name>PortfolioReportText</name>
    <message>
        <source>Average stocks held</source>
        <translation>平均持股只数</translation>
    </message>
    <message>
        <source>Turnover, per year</source>
        <translation>年换手率</translation>
    </message>
    <message>
        <source>Annualised volatility</source>
        <translation>年化波动率</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>贝塔</translation>
    </message>
    <message>
        <source>Alpha, per year</source>
        <translation>年化阿尔法</translation>
    </message>
    <message>
        <source>Tracking error</source>
        <translation>跟踪误差</translation>
    </message>
    <message>
        <source>Information ratio</source>
        <translation>信息比率</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>基准</translation>
    </message>
    <message>
        <source>Monthly returns, %</source>
        <translation>月度收益率 %</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>全年</translation>
    </message>
    <message>
        <source>%1, %2 from %3 to %4, capital %5, %6, horizon %7, at least %8</source>
        <translation>%1，%2，%3 至 %4，资金 %5，%6，有效期 %7，至少 %8</translation>
    </message>
    <message numerus="yes">
        <source>%n stock(s)</source>
        <translation>
            <numerusform>%n 只股票</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 个交易日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n position(s)</source>
        <translation>
            <numerusform>持股 %n 只</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n closed prediction(s)</source>
        <translation>
            <numerusform>%n 笔已了结预测</numerusform>
        </translation>
    </message>
    <message>
        <source>Files passed over, not A shares: %1</source>
        <translation>非A股文件，未参与交易：%1</translation>
    </message>
</context>
<context>
    <name>PortfolioRequestText</name>
    <message>
        <source>The first day traded, %1, is after the last, %2.</source>
        <translation>起始日 %1 晚于截止日 %2。</translation>
    </message>
</context>
<context>
    <name>PortfolioSweepText</name>
    <message>
        <source>Total</source>
        <translation>总收益率</translation>
    </message>
    <message>
        <source>Annualised</source>
        <translation>年化收益率</translation>
    </message>
    <message>
        <source>Drawdown</source>
        <translation>最大回撤</translation>
    </message>
    <message>
        <source>Sharpe</source>
        <translation>夏普比率</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>交易次数</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>持股只数</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>%1 before</source>
        <translation>%1（之前）</translation>
    </message>
    <message>
        <source>%1 after</source>
        <translation>%1（之后）</translation>
    </message>
</context>
<context>
    <name>PortfolioWindow</name>
    <message>
        <source>Save table as CSV</source>
        <translation>表格另存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Save page as PNG</source>
        <translation>页面另存为 PNG</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>组合回测</translation>
    </message>
    <message>
        <source>The folder&apos;s stocks traded as one account against a benchmark</source>
        <translation>把文件夹中的股票作为一个账户交易，并与基准比较</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Trades the folder&apos;s stocks as one account with the options shown (F5)</source>
        <translation>按所示选项把文件夹中的股票作为一个账户交易（F5）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stops the run (Esc)</source>
        <translation>停止运行（Esc）</translation>
    </message>
    <message>
        <source>Run progress</source>
        <translation>运行进度</translation>
    </message>
    <message>
        <source>Files read so far</source>
        <translation>已读取的文件数</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>What the last run traded, or why it could not run</source>
        <translation>上次运行交易的概况，或无法运行的原因</translation>
    </message>
    <message>
        <source>Writes the page shown as a PNG image (Ctrl+S)</source>
        <translation>把当前页面保存为 PNG 图片（Ctrl+S）</translation>
    </message>
    <message>
        <source>Writes the table of the page shown as the portfolio command&apos;s CSV (Ctrl+E)</source>
        <translation>把当前页面的表格按组合命令的格式保存为 CSV（Ctrl+E）</translation>
    </message>
    <message>
        <source>Run cancelled.</source>
        <translation>运行已取消。</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Save the page as &amp;PNG…</source>
        <translation>页面另存为 PNG(&amp;P)…</translation>
    </message>
    <message>
        <source>Save the table as &amp;CSV…</source>
        <translation>表格另存为 CSV(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Cancel the run</source>
        <translation>取消运行(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Equity of the portfolio and of the benchmark</source>
        <translation>组合与基准的净值</translation>
    </message>
    <message>
        <source>Each day&apos;s equity in yuan, the portfolio&apos;s beside the benchmark&apos;s</source>
        <translation>每日净值（元），组合与基准并列</translation>
    </message>
    <message>
        <source>Drawdowns of the portfolio and of the benchmark</source>
        <translation>组合与基准的回撤</translation>
    </message>
    <message>
        <source>Each day&apos;s fall from the highest equity before it, in percent</source>
        <translation>每日相对此前最高净值的回落，百分比</translation>
    </message>
    <message>
        <source>&amp;Equity</source>
        <translation>净值(&amp;E)</translation>
    </message>
    <message>
        <source>Monthly returns</source>
        <translation>月度收益</translation>
    </message>
    <message>
        <source>Each month&apos;s return in percent, a year a row, with the whole year&apos;s; rises and falls in the market&apos;s colours</source>
        <translation>每月收益率（%），每年一行，附全年收益；涨跌按行情颜色显示</translation>
    </message>
    <message>
        <source>&amp;Monthly returns</source>
        <translation>月度收益(&amp;M)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>The run&apos;s figures, the portfolio&apos;s beside the benchmark&apos;s</source>
        <translation>运行的各项指标，组合与基准并列</translation>
    </message>
    <message>
        <source>Open positions</source>
        <translation>期末持仓</translation>
    </message>
    <message>
        <source>The stocks held at the end, each valued at its last close; click a header to sort</source>
        <translation>期末持有的股票，按各自最后收盘价估值；点击表头排序</translation>
    </message>
    <message>
        <source>P&amp;ositions</source>
        <translation>持仓(&amp;O)</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Every position bought, and sold or still open; click a header to sort</source>
        <translation>每一笔买入，及其卖出或仍持有；点击表头排序</translation>
    </message>
    <message>
        <source>&amp;Trades</source>
        <translation>交易(&amp;T)</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>参数扫描</translation>
    </message>
    <message>
        <source>Each combination of positions and horizon: total and annualised return, maximum drawdown, Sharpe ratio and trades; click a header to sort</source>
        <translation>持仓只数与有效期的每种组合：总收益率、年化收益率、最大回撤、夏普比率和交易次数；点击表头排序</translation>
    </message>
    <message>
        <source>&amp;Sweep</source>
        <translation>参数扫描(&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>%n price file(s) in the folder.</source>
        <translation>
            <numerusform>文件夹中有 %n 个行情文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the folder&apos;s files…</source>
        <translation>正在读取文件夹中的文件…</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read: %1</source>
        <translation>
            <numerusform>%n 个文件无法读取：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>基准</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Save as PN&amp;G…</source>
        <translation>另存为 PNG(&amp;G)…</translation>
    </message>
    <message>
        <source>Save as C&amp;SV…</source>
        <translation>另存为 CSV(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>报告(&amp;R)</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>净值</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>持仓</translation>
    </message>
    <message>
        <source>User &amp;guide</source>
        <translation>用户指南(&amp;G)</translation>
    </message>
    <message>
        <source>Or&amp;ders</source>
        <translation>明日委托(&amp;D)</translation>
    </message>
    <message>
        <source>Enter in an option	run</source>
        <translation>选项中按回车	运行</translation>
    </message>
    <message>
        <source>The run&apos;s pages: %1</source>
        <translation>运行结果各页：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>明日委托</translation>
    </message>
</context>
<context>
    <name>PortfolioWork</name>
    <message>
        <source>No day to trade: no file has %1 rows within the dates asked.</source>
        <translation>没有可交易的日子：所给日期内没有文件满 %1 行。</translation>
    </message>
</context>
<context>
    <name>PredictionChart</name>
    <message>
        <source>valid days %1 – %2</source>
        <translation>有效日 %1 – %2</translation>
    </message>
    <message>
        <source>%1: prediction of %2</source>
        <translation>%1：%2 的预测</translation>
    </message>
    <message>
        <source>The prediction of %1 for %2: buy point (买点) %3, sell point (抛点) %4</source>
        <translation>%1 对 %2 的预测：买点 %3，抛点 %4</translation>
    </message>
    <message>
        <source>; no row follows its day yet</source>
        <translation>；该日之后尚无行情</translation>
    </message>
    <message>
        <source>; valid from %1 to %2</source>
        <translation>；有效期 %1 至 %2</translation>
    </message>
    <message>
        <source>, scaled at an ex-date to %1 and %2</source>
        <translation>，除权日起折算为 %1 和 %2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&amp;Commission rate:</source>
        <translation>佣金费率(&amp;C)：</translation>
    </message>
    <message>
        <source>0.00025 is 0.025 %; many brokers charge 0.0001</source>
        <translation>0.00025 即万分之二点五；许多券商收万分之一（0.0001）</translation>
    </message>
    <message>
        <source>&amp;Minimum commission (yuan):</source>
        <translation>最低佣金（元）(&amp;M)：</translation>
    </message>
    <message>
        <source>Pay &amp;stamp duty on sells</source>
        <translation>卖出时缴印花税(&amp;S)</translation>
    </message>
    <message>
        <source>Pay the &amp;transfer fee</source>
        <translation>缴过户费(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;apital (yuan):</source>
        <translation>本金（元）(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Horizon (rows an order stays valid):</source>
        <translation>委托有效期（行数）(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Positions in the portfolio:</source>
        <translation>组合持仓只数(&amp;P)：</translation>
    </message>
    <message>
        <source>Mi&amp;nimum trades of a stock in the portfolio:</source>
        <translation>入选组合的最少交易次数(&amp;N)：</translation>
    </message>
    <message>
        <source>Mar&amp;ket folder:</source>
        <translation>行情文件夹(&amp;K)：</translation>
    </message>
    <message>
        <source>&amp;Ex-rights folder:</source>
        <translation>除权文件夹(&amp;E)：</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Window language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Window &amp;language (at the next start):</source>
        <translation>界面语言（下次启动生效）(&amp;L)：</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>选择%1</translation>
    </message>
    <message>
        <source>Choose an ex-rights file (gbbq)</source>
        <translation>选择除权文件（gbbq）</translation>
    </message>
    <message>
        <source>Takes a gbbq file of ex-rights records in place of a folder of CSV files.</source>
        <translation>以 gbbq 除权文件代替 CSV 文件所在的文件夹。</translation>
    </message>
</context>
<context>
    <name>PreferencesText</name>
    <message>
        <source>Commission rate</source>
        <translation>佣金费率</translation>
    </message>
    <message>
        <source>Minimum commission</source>
        <translation>最低佣金</translation>
    </message>
    <message>
        <source>Stamp duty</source>
        <translation>印花税</translation>
    </message>
    <message>
        <source>Transfer fee</source>
        <translation>过户费</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>本金</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>委托有效期</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>持仓只数</translation>
    </message>
    <message>
        <source>Minimum trades</source>
        <translation>最少交易次数</translation>
    </message>
    <message>
        <source>Market folder</source>
        <translation>行情文件夹</translation>
    </message>
    <message>
        <source>Ex-rights folder</source>
        <translation>除权文件夹</translation>
    </message>
    <message>
        <source>Window language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>%1 needs %2, not &quot;%3&quot;.</source>
        <translation>%1 需要%2，而不是“%3”。</translation>
    </message>
    <message>
        <source>an amount of yuan with at most two decimals</source>
        <translation>以元为单位、最多两位小数的金额</translation>
    </message>
    <message>
        <source>a rate below 1 with at most eight decimals (0.0001 is 0.01 %)</source>
        <translation>小于 1、最多八位小数的费率（0.0001 即万分之一）</translation>
    </message>
    <message>
        <source>an amount of yuan above 0 with at most two decimals</source>
        <translation>大于 0、以元为单位、最多两位小数的金额</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true 或 false</translation>
    </message>
    <message>
        <source>system, zh_CN or en</source>
        <translation>system、zh_CN 或 en</translation>
    </message>
    <message>
        <source>%1: there is no folder &quot;%2&quot;.</source>
        <translation>%1：文件夹“%2”不存在。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read; the defaults are used.</source>
        <translation>无法读取设置文件 %1，已使用默认设置。</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged; the defaults are used for these settings:
%2</source>
        <translation>设置文件 %1 已损坏，以下设置已使用默认值：
%2</translation>
    </message>
    <message>
        <source>%1: there is no folder or file &quot;%2&quot;.</source>
        <translation>%1：文件夹或文件“%2”不存在。</translation>
    </message>
</context>
<context>
    <name>PriceFileError</name>
    <message>
        <source>1 row</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, line %2: %3</source>
        <translation>文件“%1”，第 %2 行：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>文件“%1”：%2</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开盘价</translation>
    </message>
    <message>
        <source>high</source>
        <translation>最高价</translation>
    </message>
    <message>
        <source>low</source>
        <translation>最低价</translation>
    </message>
    <message>
        <source>close</source>
        <translation>收盘价</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>成交量</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>该行超过 %1 字节</translation>
    </message>
    <message>
        <source>binary data, not a price file</source>
        <translation>二进制数据，不是行情文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>not a price file: no header row naming the columns</source>
        <translation>不是行情文件：没有列名表头行</translation>
    </message>
    <message>
        <source>%1 of daily bars, at least %2 are needed</source>
        <translation>日线数据只有 %1，至少需要 %2 行</translation>
    </message>
    <message>
        <source>the first line must give the stock code, name and period</source>
        <translation>第一行须给出股票代码、名称和周期</translation>
    </message>
    <message>
        <source>no stock code on the first line</source>
        <translation>第一行没有股票代码</translation>
    </message>
    <message>
        <source>no %1 column in the header row</source>
        <translation>表头行中没有“%1”列</translation>
    </message>
    <message>
        <source>an empty line between rows</source>
        <translation>数据行之间有空行</translation>
    </message>
    <message>
        <source>not a row: %1</source>
        <translation>不是数据行：%1</translation>
    </message>
    <message>
        <source>the row has %1 fields, %2 are needed</source>
        <translation>该行有 %1 个字段，需要 %2 个</translation>
    </message>
    <message>
        <source>the date %1 is not written yyyy-mm-dd or yyyy/mm/dd</source>
        <translation>日期 %1 的写法不是 yyyy-mm-dd 或 yyyy/mm/dd</translation>
    </message>
    <message>
        <source>the date %1 does not exist</source>
        <translation>日期 %1 不存在</translation>
    </message>
    <message>
        <source>the date %1 does not come after %2 on the row before</source>
        <translation>日期 %1 不晚于上一行的 %2</translation>
    </message>
    <message>
        <source>the %1 field is not a number: &quot;%2&quot;</source>
        <translation>%1字段不是数字：“%2”</translation>
    </message>
    <message>
        <source>the %1 is negative: %2</source>
        <translation>%1为负数：%2</translation>
    </message>
    <message>
        <source>the high %1 is below the low %2</source>
        <translation>最高价 %1 低于最低价 %2</translation>
    </message>
    <message>
        <source>the %1 %2 lies outside the low %3 and the high %4</source>
        <translation>%1 %2 不在最低价 %3 与最高价 %4 之间</translation>
    </message>
    <message>
        <source>larger than %1 MiB, not a price file</source>
        <translation>大于 %1 MiB，不是行情文件</translation>
    </message>
    <message>
        <source>cannot open the file. %1</source>
        <translation>无法打开文件。%1</translation>
    </message>
    <message>
        <source>a folder, not a price file</source>
        <translation>是文件夹，不是行情文件</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO, socket or device is not read)</source>
        <translation>不是普通文件（不读取管道、套接字或设备）</translation>
    </message>
    <message>
        <source>cannot read the file. %1</source>
        <translation>无法读取文件。%1</translation>
    </message>
    <message>
        <source>the averages cannot be computed: %1</source>
        <translation>无法计算均价：%1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, record %2: %3</source>
        <translation>文件“%1”，第 %2 条记录：%3</translation>
    </message>
</context>
<context>
    <name>PriceFileLoader</name>
    <message>
        <source>Price files (*.csv *.txt *.day);;All files (*)</source>
        <translation>行情文件 (*.csv *.txt *.day);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ProgressLineText</name>
    <message numerus="yes">
        <source><byte value="xd"/>%1 of %n file(s)</source>
        <translation>
            <numerusform><byte value="xd"/>%1 / %n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Start equity</source>
        <translation>期初资产</translation>
    </message>
    <message>
        <source>Final equity</source>
        <translation>期末资产</translation>
    </message>
    <message>
        <source>Total return</source>
        <translation>总收益率</translation>
    </message>
    <message>
        <source>Annualised return</source>
        <translation>年化收益率</translation>
    </message>
    <message>
        <source>Maximum drawdown</source>
        <translation>最大回撤</translation>
    </message>
    <message>
        <source>  its peak</source>
        <translation>  回撤起点</translation>
    </message>
    <message>
        <source>  its trough</source>
        <translation>  回撤低点</translation>
    </message>
    <message>
        <source>Sharpe ratio</source>
        <translation>夏普比率</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>仓位占比</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>交易次数</translation>
    </message>
    <message>
        <source>  still open at the end</source>
        <translation>  期末未平仓</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>胜率</translation>
    </message>
    <message>
        <source>Profit factor</source>
        <translation>盈亏比</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>佣金</translation>
    </message>
    <message>
        <source>Stamp duty</source>
        <translation>印花税</translation>
    </message>
    <message>
        <source>Transfer fee</source>
        <translation>过户费</translation>
    </message>
    <message>
        <source>Orders dropped, too little cash</source>
        <translation>资金不足而放弃的委托</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %n row(s) from %3 to %4, capital %5, horizon %6</source>
        <translation>
            <numerusform>%1（%2）：%3 至 %4 共 %n 行，本金 %5，有效期 %6 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Buy and hold</source>
        <translation>买入持有</translation>
    </message>
    <message>
        <source>Dividends after tax</source>
        <translation>税后红利</translation>
    </message>
    <message>
        <source>Dividend tax</source>
        <translation>红利税</translation>
    </message>
    <message>
        <source>Bonus shares</source>
        <translation>送转股</translation>
    </message>
    <message>
        <source>Days left out, a price gap without an event</source>
        <translation>剔除天数（无除权除息事件的价格缺口）</translation>
    </message>
    <message>
        <source>Buy and hold followed up to</source>
        <translation>买入持有统计截至</translation>
    </message>
    <message>
        <source>  then a price gap without an event on</source>
        <translation>  其后无除权除息事件的价格缺口于</translation>
    </message>
</context>
<context>
    <name>ReturnTables</name>
    <message>
        <source>Year</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Whole year</source>
        <translation>全年</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总收益率</translation>
    </message>
    <message>
        <source>Annualised</source>
        <translation>年化收益率</translation>
    </message>
    <message>
        <source>Drawdown</source>
        <translation>最大回撤</translation>
    </message>
    <message>
        <source>Sharpe</source>
        <translation>夏普比率</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>交易次数</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>持仓只数</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>%1 before</source>
        <translation>%1（之前）</translation>
    </message>
    <message>
        <source>%1 after</source>
        <translation>%1（之后）</translation>
    </message>
    <message>
        <source>Positions \ horizon</source>
        <translation>持仓只数 \ 有效期</translation>
    </message>
</context>
<context>
    <name>ScanChart</name>
    <message>
        <source>%1-day average</source>
        <translation>%1日均线</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>成交量</translation>
    </message>
    <message>
        <source>ex-date</source>
        <translation>除权除息日</translation>
    </message>
</context>
<context>
    <name>ScanCommand</name>
    <message>
        <source>Rows after the day of a prediction that its orders stay valid in the backtest (default %1).</source>
        <translation>回测中预测日之后委托保持有效的行数（默认 %1）。</translation>
    </message>
    <message>
        <source>Also write the table to this CSV file (UTF-8).</source>
        <translation>同时把表格写入此 CSV 文件（UTF-8）。</translation>
    </message>
    <message>
        <source>Work out every backtest again, without the cache in %1.</source>
        <translation>不用 %1 中的缓存，全部回测重新计算。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2
</source>
        <translation>无法写入 %1：%2
</translation>
    </message>
    <message>
        <source>--horizon needs a whole number of rows from 1 on, not &quot;%1&quot;.
</source>
        <translation>--horizon 需要从 1 起的整数行数，而不是“%1”。
</translation>
    </message>
    <message>
        <source>One row per price file: market, code, name, class, industry, last date and close, the verdict of the Analyse command on the last day (不值得做, 模式1, 模式2, the fault or the file&apos;s error), buy and sell point, 震幅, 差价, how far the last close lies above the buy point, the latest ex-rights gap among the last 60 rows, and the file&apos;s backtest: closed trades, success rate, its 95% Wilson interval, mean return.
A day file&apos;s name and industry are today&apos;s, read from the name and industry files in T0002/hq_cache beside its vipdoc folder; the class follows from its market and code.
Predictions first, by the interval&apos;s lower bound, highest first; then the rest by market and code.
The backtests&apos; figures are kept in a cache; only what changed in a file is worked out again.
A FOLDER stands for its *.csv, *.txt and *.day files, sorted by name; in the charting software&apos;s layout (its install folder, vipdoc, a market&apos;s lday) for its day files by market (sh, sz, bj) and code.
Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage.</source>
        <translation>每个行情文件一行：市场、代码、名称、类别、行业、最新日期与收盘价，最后一天“分析”的结论（不值得做、模式1、模式2、故障或文件错误）、买点与抛点、震幅、差价、最新收盘价高出买点的百分比、最近 60 行内最新的除权缺口，以及该文件的回测：平仓笔数、成功率及其 95% Wilson 区间、平均收益。
日线文件的名称和行业是当前的，取自其 vipdoc 目录旁 T0002/hq_cache 中的名称文件和行业文件；类别由市场和代码而定。
先列有预测的，按区间下限从高到低；其余按市场和代码排列。
回测数据保存在缓存中；文件只有变化的部分才重新计算。
FOLDER 代表其中的 *.csv、*.txt 和 *.day 文件，按文件名排序；若是行情软件的目录结构（其安装目录、vipdoc、某市场的 lday），则代表其中的日线文件，按市场（sh、sz、bj）和代码排序。
退出状态：0 所有文件均已读取，1 有文件无法读取或写入，2 用法错误。</translation>
    </message>
</context>
<context>
    <name>ScanTable</name>
    <message>
        <source>market</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>last date</source>
        <translation>最新日期</translation>
    </message>
    <message>
        <source>last close</source>
        <translation>最新收盘</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>结论</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>买点</translation>
    </message>
    <message>
        <source>sell</source>
        <translation>抛点</translation>
    </message>
    <message>
        <source>above buy</source>
        <translation>距买点</translation>
    </message>
    <message>
        <source>ex-rights</source>
        <translation>除权</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>平仓笔数</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功率</translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation>95% 区间</translation>
    </message>
    <message>
        <source>mean return</source>
        <translation>平均收益</translation>
    </message>
    <message>
        <source>class</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>industry</source>
        <translation>行业</translation>
    </message>
</context>
<context>
    <name>ScanWindow</name>
    <message>
        <source>Scan market</source>
        <translation>扫描行情</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The scan of a folder of price files: one row per file</source>
        <translation>扫描一个文件夹中的行情文件：每个文件一行</translation>
    </message>
    <message>
        <source>Only predictions</source>
        <translation>只看预测</translation>
    </message>
    <message>
        <source>Shows only the rows with buy and sell points</source>
        <translation>只显示有买点和抛点的行</translation>
    </message>
    <message>
        <source>Add to display log</source>
        <translation>加入显示记录</translation>
    </message>
    <message>
        <source>Analyses the selected rows&apos; files and adds their lines to the main window&apos;s display log</source>
        <translation>分析所选行的文件，并把结果行加入主窗口的显示记录</translation>
    </message>
    <message>
        <source>Writes the table as shown to a CSV file</source>
        <translation>把当前显示的表格写入 CSV 文件</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>扫描进度</translation>
    </message>
    <message>
        <source>Files scanned so far</source>
        <translation>已扫描的文件数</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stops the scan; the rows scanned so far stay</source>
        <translation>停止扫描；已扫描的行保留</translation>
    </message>
    <message>
        <source>Rows shown</source>
        <translation>显示行数</translation>
    </message>
    <message>
        <source>How many rows are shown and how many files could not be read</source>
        <translation>显示的行数和无法读取的文件数</translation>
    </message>
    <message>
        <source>Scan table</source>
        <translation>扫描结果表</translation>
    </message>
    <message>
        <source>One row per price file: verdict, buy and sell point and backtest figures. Enter fills the ten fields, Ctrl+B opens the backtest</source>
        <translation>每个行情文件一行：结论、买点与抛点以及回测数据。回车填入十个输入框，Ctrl+B 打开回测</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) shown</source>
        <translation>
            <numerusform>显示 %n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) with errors</source>
        <translation>
            <numerusform>%n 个文件有错误</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Save chart as PNG</source>
        <translation>图表另存为 PNG</translation>
    </message>
    <message>
        <source>Writes the chart of the selected stock to a PNG image</source>
        <translation>把所选股票的图表保存为 PNG 图片</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Chart and volume of the selected stock</source>
        <translation>所选股票的图表与成交量</translation>
    </message>
    <message>
        <source>The last 120 days as daily candles with the 5-, 20- and 60-day averages, tonight&apos;s buy and sell points as level lines, the backtest&apos;s trades and each day&apos;s volume as a bar beneath</source>
        <translation>最近 120 天的日K线，附 5 日、20 日、60 日均线，今晚的买点与抛点水平线，回测的交易，以及下方每天的成交量柱</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Scan another folder…</source>
        <translation>扫描其他文件夹(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Export the table…</source>
        <translation>导出表格(&amp;E)…</translation>
    </message>
    <message>
        <source>Save the &amp;chart as PNG…</source>
        <translation>图表另存为 PNG(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <translation>行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Backtest of the current row</source>
        <translation>回测当前行(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Add the selected rows to the display log</source>
        <translation>把选中的行加入显示记录(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Search code or name</source>
        <translation>搜索代码或名称(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>User &amp;guide</source>
        <translation>用户指南(&amp;G)</translation>
    </message>
    <message>
        <source>Portfolio…</source>
        <translation>组合回测…</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>组合回测</translation>
    </message>
    <message>
        <source>Opens the portfolio window: the folder&apos;s stocks traded as one account against a benchmark (Ctrl+P)</source>
        <translation>打开组合回测窗口：把文件夹中的股票作为一个账户交易，并与基准比较（Ctrl+P）</translation>
    </message>
    <message>
        <source>&amp;Portfolio of the folder…</source>
        <translation>本文件夹的组合回测(&amp;P)…</translation>
    </message>
    <message>
        <source>Enter, double-click	fill the main window&apos;s ten fields from the row&apos;s file</source>
        <translation>回车、双击	按该行的文件填写主窗口的十个输入框</translation>
    </message>
    <message>
        <source>Shift+arrows, Ctrl+click	select several rows</source>
        <translation>Shift+方向键、Ctrl+单击	选择多行</translation>
    </message>
    <message>
        <source>Code, name or initials</source>
        <translation>代码、名称或拼音首字母</translation>
    </message>
    <message>
        <source>Search code, name or initials</source>
        <translation>搜索代码、名称或拼音首字母</translation>
    </message>
    <message>
        <source>Shows only the rows whose code, name or the name&apos;s pinyin initials start with this text</source>
        <translation>只显示代码、名称或名称拼音首字母以此文字开头的行</translation>
    </message>
    <message>
        <source>Names warning</source>
        <translation>名称警告</translation>
    </message>
    <message>
        <source>The market folder&apos;s name or industry files that could not be used; their cells stay empty</source>
        <translation>行情目录中无法使用的名称文件或行业文件；相应单元格留空</translation>
    </message>
    <message>
        <source>All classes</source>
        <translation>全部类别</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Shows only the day files of this class; a file whose name gives no market shows in every class</source>
        <translation>只显示此类别的日线文件；文件名不含市场的文件在各类别中都显示</translation>
    </message>
    <message>
        <source>Hide ST</source>
        <translation>隐藏ST</translation>
    </message>
    <message>
        <source>Hide ST stocks</source>
        <translation>隐藏ST股</translation>
    </message>
    <message>
        <source>Hides the stocks whose names mark special treatment today: ST, *ST, S*ST, SST</source>
        <translation>隐藏名称表明当前被特别处理的股票：ST、*ST、S*ST、SST</translation>
    </message>
    <message>
        <source>All industries</source>
        <translation>全部行业</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>行业</translation>
    </message>
    <message>
        <source>Shows only the stocks of this industry, as the market folder lists it today</source>
        <translation>只显示此行业的股票（按行情目录当前所列）</translation>
    </message>
</context>
<context>
    <name>ScorecardCommand</name>
    <message>
        <source>Scores the predictions saved in the history file against the price files named. A prediction dated D
is valid on the N rows after the stock&apos;s last row on or before D, and is worked on as the backtest
works on the rule&apos;s: bought on the first row whose low reaches the buy point, sold on the first row
whose high reaches the sell point. Reached, expired, unfilled or open; no data without a price file
for the code or before its first row; unreadable when the date, code or points do not read. The same
prediction saved again counts once. Beside the rates, the backtest&apos;s on the same stocks and days.
The history file is only read.
Exit status: 0 the history and the price files were read, 1 one could not be read or written, 2 bad usage.</source>
        <translation>用所给行情文件为历史文件中保存的预测评分。日期为 D 的预测，在该股票 D 当日或之前最后一行之后的 N 行内有效，
并按回测处理规则预测的方式处理：最低价触及买点的第一行买入，最高价触及卖点的第一行卖出。
结果为达到、到期、未成交或未平仓；找不到该代码的行情文件或 D 早于其第一行时为无数据；
日期、代码或价位无法读取时为无法读取。同一预测重复保存只计一次。成功率旁边给出同样股票、同样日期的规则回测结果。
历史文件只读不写。
退出状态：0 历史文件和行情文件均已读取，1 有文件无法读取或写入，2 用法错误。</translation>
    </message>
    <message>
        <source>The history file (default log.txt in the current folder).</source>
        <translation>历史文件（默认为当前文件夹中的 log.txt）。</translation>
    </message>
    <message>
        <source>Rows the orders stay valid (default: the preferences&apos;, else %1).</source>
        <translation>委托有效的行数（默认：偏好设置中的值，否则为 %1）。</translation>
    </message>
    <message>
        <source>The row dated D is the first valid row: predictions made before the open.</source>
        <translation>日期为 D 的那一行即为第一个有效行：用于开盘前做出的预测。</translation>
    </message>
    <message>
        <source>Write every prediction as a CSV row to this file.</source>
        <translation>把每次预测作为一行 CSV 写入此文件。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2
</source>
        <translation>无法写入 %1：%2
</translation>
    </message>
    <message>
        <source>The history file holds no prediction line: nothing to score.
</source>
        <translation>历史文件中没有预测行：无可评分的内容。
</translation>
    </message>
    <message>
        <source>--horizon needs a whole number of rows from 1 on, not &quot;%1&quot;.
</source>
        <translation>--horizon 需要从 1 起的整数行数，而不是“%1”。
</translation>
    </message>
</context>
<context>
    <name>ScorecardText</name>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 (95% interval %2 - %3)</source>
        <translation>%1（95% 置信区间 %2 - %3）</translation>
    </message>
    <message>
        <source>Prediction lines read: %1, distinct: %2, duplicates: %3
</source>
        <translation>读取预测行：%1，不重复：%2，重复：%3
</translation>
    </message>
    <message>
        <source>Reached %1, expired %2, unfilled %3, open %4, no data %5, unreadable %6
</source>
        <translation>达到 %1，到期 %2，未成交 %3，未平仓 %4，无数据 %5，无法读取 %6
</translation>
    </message>
    <message>
        <source>Your predictions: success rate %1 over %2 closed, mean return %3
</source>
        <translation>您的预测：成功率 %1，平仓 %2 笔，平均收益 %3
</translation>
    </message>
    <message>
        <source>The rule&apos;s backtest: no stock to compare with
</source>
        <translation>规则回测：没有可对比的股票
</translation>
    </message>
    <message>
        <source>The rule&apos;s backtest on the same stocks, %1 to %2: success rate %3 over %4 closed, mean return %5
</source>
        <translation>同样股票 %1 至 %2 的规则回测：成功率 %3，平仓 %4 笔，平均收益 %5
</translation>
    </message>
    <message>
        <source>Scorecard of the saved predictions, orders valid for %1
</source>
        <translation>历史预测记分卡，委托有效期 %1
</translation>
    </message>
    <message>
        <source>Success rate = reached / (reached + expired); duplicates count once.
</source>
        <translation>成功率 = 达到 / (达到 + 到期)；重复的预测只计一次。
</translation>
    </message>
</context>
<context>
    <name>ScorecardWindow</name>
    <message>
        <source>reached</source>
        <translation>达到</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>unfilled</source>
        <translation>未成交</translation>
    </message>
    <message>
        <source>open</source>
        <translation>未平仓</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>导出 CSV(&amp;E)…</translation>
    </message>
    <message>
        <source>Prediction scorecard</source>
        <translation>历史预测记分卡</translation>
    </message>
    <message>
        <source>Scorecard summary</source>
        <translation>记分卡汇总</translation>
    </message>
    <message>
        <source>Counts, success rates and mean returns of the saved predictions and of the rule&apos;s backtest</source>
        <translation>保存的预测与规则回测的计数、成功率和平均收益</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>预测</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Writes the scorecard as the command line&apos;s CSV file</source>
        <translation>按命令行的 CSV 格式写出记分卡</translation>
    </message>
    <message>
        <source>The history file holds no prediction line: nothing to score.</source>
        <translation>历史文件中没有预测行：无可评分的内容。</translation>
    </message>
    <message>
        <source>line</source>
        <translation>行号</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>买点</translation>
    </message>
    <message>
        <source>sell</source>
        <translation>卖点</translation>
    </message>
    <message>
        <source>outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>entry date</source>
        <translation>买入日期</translation>
    </message>
    <message>
        <source>entry price</source>
        <translation>买入价</translation>
    </message>
    <message>
        <source>exit date</source>
        <translation>卖出日期</translation>
    </message>
    <message>
        <source>exit price</source>
        <translation>卖出价</translation>
    </message>
    <message>
        <source>return</source>
        <translation>收益</translation>
    </message>
    <message>
        <source>note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Market folder for the scorecard</source>
        <translation>记分卡使用的行情文件夹</translation>
    </message>
    <message>
        <source>Scorecard status</source>
        <translation>记分卡状态</translation>
    </message>
    <message>
        <source>What became of the last row asked for</source>
        <translation>最近一次所选行的处理结果</translation>
    </message>
    <message>
        <source>One row per saved prediction with its outcome; click a column&apos;s head to sort; Enter or a double-click shows the stock&apos;s chart with the prediction marked in the scan window</source>
        <translation>每条保存的预测一行，附其结果；单击列标题排序；回车或双击在扫描窗口的K线图中显示该股票并标出预测</translation>
    </message>
    <message>
        <source>Line %1 (%2) has no price data: nothing to chart.</source>
        <translation>第 %1 行（%2）没有行情数据，无法显示K线图。</translation>
    </message>
    <message>
        <source>Line %1: %2 shown in the scan window</source>
        <translation>第 %1 行：%2 已在扫描窗口中显示</translation>
    </message>
</context>
<context>
    <name>SimulateCommand</name>
    <message>
        <source>Rows after the day of a prediction that its buy order stays valid (default %1).</source>
        <translation>预测日之后买入委托保持有效的行数（默认 %1）。</translation>
    </message>
    <message>
        <source>Write every position as a CSV row to this file.</source>
        <translation>把每笔持仓作为一行 CSV 写入此文件。</translation>
    </message>
    <message>
        <source>Write the equity of every row, beside buy-and-hold&apos;s, as CSV to this file.</source>
        <translation>把每行的账户资产及买入持有的资产作为 CSV 写入此文件。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2
</source>
        <translation>无法写入 %1：%2
</translation>
    </message>
    <message>
        <source>a whole number of rows from 1 on</source>
        <translation>从 1 起的整数行数</translation>
    </message>
    <message>
        <source>An account that follows every prediction of each price file under the A-share rules, beside buy-and-hold.
A prediction places a buy order at the buy point, valid on the next N rows, while no shares are held.
Bought at the open when it opens at or below the point, else at the point; as many shares as the cash
pays in lots of 100 (STAR: any number from 200). Sold from the next row on (T+1) when the high reaches
the sell point, else at the close of the last valid row. No trade on a row locked at its price limit.
Fees: commission, stamp duty on sells, transfer fee, each rounded half up to the fen.
A day file&apos;s ex-rights events scale the points of orders and positions and pay bonus shares and dividends
after tax; a day the backtest leaves out for a price gap without an event places no order.
A FOLDER stands for its *.csv, *.txt and *.day files, sorted by name; in the charting software&apos;s layout
(its install folder, vipdoc, a market&apos;s lday) for its day files by market (sh, sz, bj) and code.
Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage.</source>
        <translation>按 A 股规则跟随每个行情文件的每次预测进行模拟交易的账户，并与买入持有对比。
空仓时，每次预测在买入点挂买入委托，在随后 N 行内有效。
开盘价在买入点或以下时按开盘价买入，否则按买入点买入；按资金可买的数量以 100 股为一手买入
（科创板：200 股起任意股数）。从下一行起（T+1）最高价触及卖出点时卖出，否则按最后有效行的收盘价卖出。
涨跌停封板的行不交易。
费用：佣金、卖出印花税、过户费，各自四舍五入到分。
日线文件的除权除息事件按比例调整委托与持仓的买卖点，并计入送转股和税后红利；
回测因无除权除息事件的价格缺口而剔除的日子不挂委托。
FOLDER 代表其中的 *.csv、*.txt 和 *.day 文件，按文件名排序；若是行情软件的目录结构（其安装目录、vipdoc、某市场的 lday），
则代表其中的日线文件，按市场（sh、sz、bj）和代码排序。
退出状态：0 所有文件均已读取，1 有文件无法读取或写入，2 用法错误。</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>success = reached / (reached + expired); open predictions count in no rate.
Predictions on consecutive days overlap, and each of them is counted.
</source>
        <translation>成功率 = 达到 / (达到 + 到期)；未平仓的预测不计入任何比率。
相邻交易日的预测相互重叠，每次预测都单独计数。
</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天数</translation>
    </message>
    <message>
        <source>not worth</source>
        <translation>不值得做</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>买卖点倒挂</translation>
    </message>
    <message>
        <source>predictions</source>
        <translation>预测</translation>
    </message>
    <message>
        <source>unfilled</source>
        <translation>未成交</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>达到</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>open</source>
        <translation>未平仓</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功率</translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation>95% 置信区间</translation>
    </message>
    <message>
        <source>mean return</source>
        <translation>平均收益率</translation>
    </message>
    <message>
        <source>median return</source>
        <translation>收益率中位数</translation>
    </message>
    <message>
        <source>mean rows held</source>
        <translation>平均持仓行数</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <source>%1: %2, orders valid for %3 after each prediction
</source>
        <translation>%1：%2，每次预测后委托有效 %3
</translation>
    </message>
    <message>
        <source>%1 (stock %2)</source>
        <translation>%1（股票 %2）</translation>
    </message>
    <message>
        <source>All %1 files together</source>
        <translation>全部 %1 个文件合计</translation>
    </message>
</context>
<context>
    <name>SweepHeatMap</name>
    <message>
        <source>Heat map of total returns</source>
        <translation>总收益率热力图</translation>
    </message>
    <message>
        <source>Total return in percent of each number of positions (down) and horizon (across)</source>
        <translation>每种持仓只数（纵向）与有效期（横向）的总收益率（%）</translation>
    </message>
    <message>
        <source>Heat map of total returns from the split on</source>
        <translation>分段日起的总收益率热力图</translation>
    </message>
    <message>
        <source>Total return in percent of each combination over the days from the split date on</source>
        <translation>每种组合自分段日起的总收益率（%）</translation>
    </message>
    <message>
        <source>Total return %, before the split</source>
        <translation>总收益率 %，分段日之前</translation>
    </message>
    <message>
        <source>Total return %</source>
        <translation>总收益率 %</translation>
    </message>
    <message>
        <source>Total return %, from the split on</source>
        <translation>总收益率 %，分段日起</translation>
    </message>
    <message>
        <source>Heat map of total returns before the split</source>
        <translation>分段日之前的总收益率热力图</translation>
    </message>
</context>
<context>
    <name>TradeChart</name>
    <message>
        <source>%1: entry</source>
        <translation>%1：买入</translation>
    </message>
    <message>
        <source>%1: exit</source>
        <translation>%1：卖出</translation>
    </message>
    <message>
        <source>gained</source>
        <translation>盈利</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>亏损</translation>
    </message>
</context>
<context>
    <name>TradeTables</name>
    <message>
        <source>reached</source>
        <translation>达到</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>open</source>
        <translation>持有中</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>买入日</translation>
    </message>
    <message>
        <source>Buy price</source>
        <translation>买入价</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>股数</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>卖出日</translation>
    </message>
    <message>
        <source>Sell price</source>
        <translation>卖出价</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Net gain</source>
        <translation>净盈亏</translation>
    </message>
    <message>
        <source>Last close</source>
        <translation>最新收盘价</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>市值</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>浮动盈亏</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>行业</translation>
    </message>
</context>
</TS>
