<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BacktestSummary</name>
    <message numerus="yes">
        <source>ex-rights: %n day(s) left out, in no count above and no rate: an ex-rights gap lies within their 60 rows or their horizon.
</source>
        <translation>
            <numerusform>ex-rights: %n day left out, in no count above and no rate: an ex-rights gap lies within their 60 rows or their horizon.
</numerusform>
            <numerusform>ex-rights: %n days left out, in no count above and no rate: an ex-rights gap lies within their 60 rows or their horizon.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayFile</name>
    <message numerus="yes">
        <source>&quot;%1&quot;: %n byte(s) after the last whole record left out; the file is being written.</source>
        <translation>
            <numerusform>&quot;%1&quot;: %n byte after the last whole record left out; the file is being written.</numerusform>
            <numerusform>&quot;%1&quot;: %n bytes after the last whole record left out; the file is being written.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventsFileError</name>
    <message numerus="yes">
        <source>%n bytes, no count of records</source>
        <translation>
            <numerusform>%n byte, no count of records</numerusform>
            <numerusform>%n bytes, no count of records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortfolioReportText</name>
    <message numerus="yes">
        <source>%n stock(s)</source>
        <translation>
            <numerusform>%n stock</numerusform>
            <numerusform>%n stocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n position(s)</source>
        <translation>
            <numerusform>%n position</numerusform>
            <numerusform>%n positions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n closed prediction(s)</source>
        <translation>
            <numerusform>%n closed prediction</numerusform>
            <numerusform>%n closed predictions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortfolioWindow</name>
    <message numerus="yes">
        <source>%n price file(s) in the folder.</source>
        <translation>
            <numerusform>%n price file in the folder.</numerusform>
            <numerusform>%n price files in the folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read: %1</source>
        <translation>
            <numerusform>%n file could not be read: %1</numerusform>
            <numerusform>%n files could not be read: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressLineText</name>
    <message numerus="yes">
        <source><byte value="xd"/>%1 of %n file(s)</source>
        <translation>
            <numerusform><byte value="xd"/>%1 of %n file</numerusform>
            <numerusform><byte value="xd"/>%1 of %n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message numerus="yes">
        <source>%1 (%2): %n row(s) from %3 to %4, capital %5, horizon %6</source>
        <translation>
            <numerusform>%1 (%2): %n row from %3 to %4, capital %5, horizon %6</numerusform>
            <numerusform>%1 (%2): %n rows from %3 to %4, capital %5, horizon %6</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanWindow</name>
    <message numerus="yes">
        <source>%n row(s) shown</source>
        <translation>
            <numerusform>%n row shown</numerusform>
            <numerusform>%n rows shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) with errors</source>
        <translation>
            <numerusform>%n file with errors</numerusform>
            <numerusform>%n files with errors</numerusform>
        </translation>
    </message>
</context>
</TS>
