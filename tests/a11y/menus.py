"""Reads the menu bars of the main window and the scan window over AT-SPI, as
a screen reader does: every menu and every item has a name, and the items
the windows have always had keys for announce those keys."""
import sys
import time

import pyatspi

# Per window: (menu, its key, [(item, its key or None)]); items beyond these
# may come, but none without a name.
MAIN_WINDOW = [
    ("File", "Alt+F", [("Open a price file…", "Ctrl+O"), ("Scan a market folder…", "Ctrl+L"),
                       ("Scan the last market folder", "Ctrl+Shift+L"), ("Recent files", None),
                       ("Recent folders", None), ("Quit", "Ctrl+Q")]),
    ("Analysis", "Alt+N", [("Analyse", "Alt+A"), ("Backtest of the file last opened", "Ctrl+B"),
                           ("Account of the file last opened", "Ctrl+Shift+B"),
                           ("Prediction scorecard…", "Ctrl+H"),
                           ("Save the display to the history", "Alt+S"), ("Clear the display", "Alt+C"),
                           ("View the history", "Alt+V"), ("Clear the history", "Alt+E")]),
    ("Settings", "Alt+G", [("Preferences…", "Ctrl+,")]),
    ("Help", "Alt+H", [("Keys", "F1"), ("User guide", None), ("About", None)]),
]
SCAN_WINDOW = [
    ("File", "Alt+F", [("Scan another folder…", "Ctrl+O"), ("Export the table…", None),
                       ("Save the chart as PNG…", None), ("Close", "Ctrl+W")]),
    ("Rows", "Alt+R", [("Backtest of the current row", "Ctrl+B"),
                       ("Add the selected rows to the display log", None), ("Search code or name", "Ctrl+F")]),
    ("Help", "Alt+H", [("Keys", "F1"), ("User guide", None)]),
]


def find_application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount >= 2:
                return app
        time.sleep(0.2)
    sys.exit(f"FAIL: {name} did not show its two windows in the accessibility tree")


def window(app, role, name):
    for child in app:
        if child is not None and child.getRoleName() == role and child.name.startswith(name):
            return child
    sys.exit(f"FAIL: no {role} named {name}: {[(c.getRoleName(), c.name) for c in app if c is not None]}")


def key(node):
    """The key a menu or an item announces (its shortcut, else its mnemonic)."""
    action = node.queryAction()
    return action.getKeyBinding(0) if action.nActions > 0 else ""


def check(frame, expected, title):
    bar = pyatspi.findDescendant(frame, lambda n: n is not None and n.getRoleName() == "menu bar")
    if bar is None or bar.name != "Menu bar":
        sys.exit(f"FAIL: {title}: no menu bar named Menu bar")
    menus = {menu.name: menu for menu in bar if menu is not None}
    unnamed = [node.getRoleName() for node in pyatspi.findAllDescendants(bar, lambda n: n is not None)
               if node.getRoleName() in ("menu", "menu item") and not node.name]
    if unnamed:
        sys.exit(f"FAIL: {title}: {len(unnamed)} menu items without a name")
    for menu_name, menu_key, expected_items in expected:
        menu = menus.get(menu_name)
        if menu is None:
            sys.exit(f"FAIL: {title}: no menu {menu_name} among {list(menus)}")
        if key(menu).lower() != menu_key.lower():
            sys.exit(f"FAIL: {title}: menu {menu_name} announces the key {key(menu)!r}, not {menu_key}")
        found = {}
        for child in menu:
            for item in ([child] if child.getRoleName() == "menu item" else child):
                if item is not None:
                    found[item.name] = item
        for item_name, item_key in expected_items:
            item = found.get(item_name)
            if item is None:
                sys.exit(f"FAIL: {title}: {menu_name} has no item {item_name!r} among {list(found)}")
            if item_key is not None and key(item) != item_key:
                sys.exit(f"FAIL: {title}: {menu_name} → {item_name} announces {key(item)!r}, not {item_key}")
            print(f"{title}: {menu_name} ({key(menu)}) → {item_name}" + (f" ({item_key})" if item_key else ""))


def main():
    app = find_application(sys.argv[1], 30)
    check(window(app, "frame", "Vorelan"), MAIN_WINDOW, "main window")
    check(window(app, "frame", "Scan market"), SCAN_WINDOW, "scan window")


main()
