// Rounding to n decimals, ties to even: x is scaled by 10^n in extended
// precision, converted to a 64-bit integer by round-to-nearest-even, and
// divided back. Values too large for a 64-bit integer fail with
// "Invalid floating point operation".
#pragma once

double rounddec(int n, double x);
