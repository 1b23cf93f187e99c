#pragma once

// Project1 portfolio FILE|FOLDER...: the market as one account.
int runPortfolio(int &argc, char **argv);
