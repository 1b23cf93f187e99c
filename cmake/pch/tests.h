// What every test includes: GoogleTest and the core headers.
#include "core.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
