"""Reads the scan window's table over AT-SPI, cell by cell as a screen reader
announces them, and checks that it says what "scan --csv" wrote: the same
rows in the same order, the same figures."""
import csv
import sys
import time

import pyatspi


def find_table(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != name:
                continue
            table = pyatspi.findDescendant(app, lambda n: n is not None and n.getRoleName() == "table"
                                           and n.name == "Scan table")
            if table is not None:
                return table
        time.sleep(0.2)
    sys.exit(f"FAIL: {name} announced no table named Scan table")


CLASS, INDUSTRY, INTERVAL = 3, 4, 16
CLASS_KEYS = {"A share": "a_share", "B share": "b_share", "Fund": "fund", "Bond": "bond", "Index": "index",
              "Other": "other"}


def as_csv(cells):
    """The table's cells in the CSV's form: the interval in two columns, per
    cent figures without the sign, "-" for none as an empty field, the class
    (as its key) and the industry last."""
    fields = []
    for index, cell in enumerate(cells):
        if index in (CLASS, INDUSTRY):
            continue
        if index == INTERVAL and " - " in cell:
            fields += [part.rstrip("%") for part in cell.split(" - ")]
        elif index == INTERVAL:
            fields += ["", ""]
        else:
            fields.append("" if cell == "-" else cell.rstrip("%") if index >= 12 else cell)
    return fields + [CLASS_KEYS.get(cells[CLASS], cells[CLASS]), cells[INDUSTRY]]


def read_rows(table, expected_rows, seconds):
    deadline = time.monotonic() + seconds
    rows = []
    while time.monotonic() < deadline:
        cells = table.queryTable()
        if cells.nRows == expected_rows:
            rows = [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)] for r in range(cells.nRows)]
            if all(row[0] or row[1] for row in rows):
                return rows
        time.sleep(0.3)
    sys.exit(f"FAIL: the table did not reach {expected_rows} rows: {rows}")


def main():
    with open(sys.argv[2], newline="", encoding="utf-8") as file:
        expected = list(csv.reader(file))[1:]
    table = find_table(sys.argv[1], 30)
    headings = [table.queryTable().getColumnDescription(c) for c in range(table.queryTable().nColumns)]
    print("headings:", " | ".join(headings))
    if headings[:3] != ["market", "code", "name"]:
        sys.exit(f"FAIL: headings read {headings}")
    rows = [as_csv(row) for row in read_rows(table, len(expected), 60)]
    for got, want in zip(rows, expected):
        print(",".join(got))
        want = want[:-1]  # the ST mark has no column of its own: the name shows it
        if got != want:
            sys.exit(f"FAIL: read {got}\n      csv  {want}")


if __name__ == "__main__":
    main()
