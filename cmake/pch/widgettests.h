// The widget tests' common headers.
#include "tests.h"
#include "widgets.h"

#include <QTest>
