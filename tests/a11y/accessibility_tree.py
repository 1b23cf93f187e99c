"""Reads the running program's accessibility tree over AT-SPI, as a screen
reader does, and checks what the controls are announced as; then presses the
Analyse button through its AT-SPI action and checks the announced points."""
import sys
import time

import pyatspi

EXPECTED = [
    # (role, name) of the ten input fields, the five buttons, the check box
    # and the two result labels
    ("text", "5日"),
    ("text", "60日"),
    ("text", "昨收盘"),
    ("text", "前天收盘"),
    ("text", "大前天收盘"),
    ("text", "昨成交量"),
    ("text", "前天成交量"),
    ("text", "大前天成交量"),
    ("text", "股票代码"),
    ("text", "20日"),
    ("push button", "分析"),
    ("push button", "保存预测"),
    ("push button", "清空显示"),
    ("push button", "查看历史预测"),
    ("push button", "清空历史预测"),
    ("check box", "测试"),
    ("label", "买点 0.00"),
    ("label", "抛点 0.00"),
]


def find_application(name, seconds):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit(f"FAIL: {name} did not appear in the accessibility tree")


def controls(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from controls(child)


def named(app):
    return {(c.getRoleName(), c.name): c for c in controls(app)}


def main():
    app = find_application(sys.argv[1], 20)
    found = named(app)
    missing = [f"{role} \"{name}\"" for role, name in EXPECTED if (role, name) not in found]
    if missing:
        print("announced:", sorted(f"{role} {name}" for role, name in found), file=sys.stderr)
        sys.exit("FAIL: not announced: " + ", ".join(missing))
    for role, name in EXPECTED:
        print(f"{role}: {name}")

    if ("text", "显示记录") not in found:
        sys.exit("FAIL: the display log is not announced as 显示记录")
    field = found[("text", "5日")]
    labelled_by = [r for r in field.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if not labelled_by or labelled_by[0].getTarget(0).name != "5日":
        sys.exit("FAIL: the 5日 field is not labelled by its caption")

    analyse = found[("push button", "分析")].queryAction()
    analyse.doAction(0)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        names = {name for _, name in named(app)}
        if {"买点 20.4", "抛点 21"} <= names:
            print("after 分析: 买点 20.4, 抛点 21")
            return
        time.sleep(0.2)
    sys.exit("FAIL: the result labels do not announce the points after 分析")


main()
