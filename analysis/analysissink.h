// Where the Analyse command reports its lines: trace lines, kept only while
// tracing, and the prediction line, always kept. The window's display log
// takes them; whatever runs the analysis without a window collects them
// for itself.
#pragma once

#include <QString>

class AnalysisSink
{
public:
    virtual ~AnalysisSink() = default;

    // Whether mylog keeps lines: the analysis skips writing the ones it
    // would drop.
    virtual bool tracing() const = 0;
    virtual void mylog(const QString &line) = 0;  // a trace line, kept only while tracing
    virtual void mylog2(const QString &line) = 0; // the prediction line
};
