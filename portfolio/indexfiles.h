// Index files: the exchanges' and the charting software's own indices
// (sh000…, sh880…, sh881…, sh999…, sz399…). They are priced but never
// traded, so the portfolio leaves them out (one may be its benchmark).
#pragma once

#include <QString>

// By the file's name, day file or export named like one (sh000300.csv).
bool isIndexFile(const QString &fileName);
