"""The evening's routine from the keyboard alone: Ctrl+L, the market folder
typed into the dialog and Enter, the scan, Down and Enter in its table to
fill the ten fields, Ctrl+B for the backtest. Keys go in as X key events to
whichever window has the focus; what each step shows is read over AT-SPI:
the windows and their titles, the focus, the fields' values."""
import csv
import os
import subprocess
import sys
import time
from decimal import ROUND_HALF_EVEN, Decimal

import pyatspi


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def wait_for(what, probe, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what}")


def give_focus(pid, title):
    """Focuses the program's window whose title matches, as a window manager
    would; returns the title."""
    found = subprocess.run(["xdotool", "search", "--all", "--sync", "--pid", pid, "--name", title],
                           capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", found], check=True)
    return subprocess.run(["xdotool", "getwindowname", found], capture_output=True, text=True,
                          check=True).stdout.strip()


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name and app.childCount > 0:
            return app
    return None


def window(app, name):
    for child in app:
        if child is not None and child.name.startswith(name) and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def focused(app):
    return pyatspi.findDescendant(app, lambda n: n is not None and n.getState().contains(pyatspi.STATE_FOCUSED))


def in_table(scan):
    # Settled: Qt moves the focus after the key event is taken.
    time.sleep(0.2)
    node = focused(scan)
    return node is not None and (node.getRoleName() == "table cell" or node.name == "Scan table")


def field_values(frame):
    return {n.name: n.queryText().getText(0, -1)
            for n in pyatspi.findAllDescendants(frame, lambda n: n is not None and n.getRoleName() == "text")}


def expected_fields(price_file, code):
    """The ten fields of a CSV file's last day, worked out here: the means of
    the last 5, 20, 60 closes rounded half to even to the closes' decimals."""
    with open(price_file, newline="", encoding="utf-8") as file:
        rows = list(csv.DictReader(file))
    closes = [row["Close"] for row in rows]
    decimals = min(4, max(len(close.partition(".")[2]) for close in closes))

    def mean(count):
        value = sum(Decimal(close) for close in closes[-count:]) / count
        text = format(value.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_EVEN), "f")
        return text.rstrip("0").rstrip(".") if "." in text else text

    volumes = [row["Volume"] for row in rows]
    return {"5日": mean(5), "20日": mean(20), "60日": mean(60), "昨收盘": closes[-1], "前天收盘": closes[-2],
            "大前天收盘": closes[-3], "昨成交量": volumes[-1], "前天成交量": volumes[-2], "大前天成交量": volumes[-3],
            "股票代码": code}


def main():
    name, pid, market = sys.argv[1], sys.argv[2], sys.argv[3]
    app = wait_for(f"{name} did not appear in the accessibility tree", lambda: application(name))
    main_window = wait_for("no main window", lambda: window(app, "Vorelan"))
    # The focus a window manager gives a window: the screen has none.
    give_focus(pid, "Vorelan")
    wait_for("the main window has no focused field", lambda: focused(main_window))

    press("ctrl+l")
    dialog = wait_for("Ctrl+L opened no dialog asking for the folder",
                      lambda: pyatspi.findDescendant(app, lambda n: n is not None and n.getRoleName() == "dialog"
                                                     and n.getState().contains(pyatspi.STATE_SHOWING)))
    print(f"Ctrl+L: dialog {dialog.name!r}, focus on {focused(app).name!r}")
    type_text(market)
    press("Return")

    scan = wait_for("Enter in the dialog opened no scan window", lambda: window(app, "Scan market"))
    if scan.getRoleName() != "frame":
        sys.exit(f"FAIL: the scan window is announced as a {scan.getRoleName()}, not a frame")
    title = give_focus(pid, "^Scan market - ")
    if title != f"Scan market - {market}":
        sys.exit(f"FAIL: the scan window's title reads {title!r}")
    table = wait_for("the scan window has no table", lambda: pyatspi.findDescendant(
        scan, lambda n: n is not None and n.getRoleName() == "table" and n.name == "Scan table"))
    progress = pyatspi.findDescendant(scan, lambda n: n is not None and n.name == "Scan progress")

    def selected_rows():
        return list(table.queryTable().getSelectedRows())

    # Done: every row in, the progress bar gone, the top row chosen.
    wait_for("the scan did not end on its two rows with the top one chosen",
             lambda: table.queryTable().nRows == 2 and not progress.getState().contains(pyatspi.STATE_SHOWING)
             and selected_rows() == [0], 60)
    # Tab walks the window's controls up to the table.
    walked = []
    while not in_table(scan):
        if len(walked) == 10:
            sys.exit(f"FAIL: Tab never reached the table: {walked}")
        walked.append(focused(scan).name if focused(scan) else None)
        press("Tab")
        wait_for("Tab moved the focus nowhere", lambda: focused(scan) is not None)
    print(f"scan window {title!r}: 2 rows, the top one chosen; Tab over {walked} into the table")

    # Down to the second row, whose file is then the one Enter fills in.
    press("Down")
    wait_for("Down did not move to the second row", lambda: selected_rows() == [1])
    code = table.queryTable().getAccessibleAt(1, 1).name
    press("Return")
    filled = wait_for("Enter filled no field", lambda: field_values(main_window)
                      if field_values(main_window).get("股票代码") == code else None)
    want = expected_fields(os.path.join(market, code + ".csv"), code)
    got = {field: filled.get(field) for field in want}
    if got != want:
        sys.exit(f"FAIL: the ten fields read {got}\n                 not {want}")
    print(f"Down, Enter: the ten fields of {code}: {got}")
    wait_for("the main window did not take the focus back", lambda: focused(main_window))

    press("ctrl+b")
    backtest = wait_for("Ctrl+B opened no backtest window", lambda: window(app, "Backtest - "))
    if backtest.name != f"Backtest - {code}.csv":
        sys.exit(f"FAIL: the backtest window is titled {backtest.name!r}")
    if backtest.getRoleName() != "frame":
        sys.exit(f"FAIL: the backtest window is announced as a {backtest.getRoleName()}, not a frame")
    summary = wait_for("the backtest window has no summary", lambda: pyatspi.findDescendant(
        backtest, lambda n: n is not None and n.name == "Backtest summary"))
    print(f"Ctrl+B: {backtest.name!r} with its {summary.getRoleName()} {summary.name!r}")


main()
