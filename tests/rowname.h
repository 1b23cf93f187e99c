// A table row's plain-words name as a test name: every character that is
// not a letter or a digit becomes "_".
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <typename Row>
std::string rowName(const ::testing::TestParamInfo<Row> &info)
{
    std::string name = info.param.name;
    for (char &ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}
