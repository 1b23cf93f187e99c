// "Project1 analyse [--trace] [--save] FILE|FOLDER...": the Analyse command
// on each price file's ten fields, one output line per file, no display.
#pragma once

int runAnalyse(int &argc, char **argv);
