#!/usr/bin/python3
"""The game as a screen reader gets it: the accessible tree through AT-SPI
(dumped to SHOT_DIR/atspi-tree.txt) and the events while keys are sent
(SHOT_DIR/atspi-events.txt). Checks the board's boxes (buttons with a press
action, distinct names, the pairs' checked state), the answer buttons' names,
the readout's captions, the focus following Tab, and the announcement of an
answer's outcome.
Usage: atspi_check.py SHOT_DIR WINDOW_ID"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

shots, window = sys.argv[1], sys.argv[2]
events = []
problems = []


def check(ok, what):
    if not ok:
        problems.append(what)


def states_of(node):
    names = []
    state = node.getState()
    for s, n in ((pyatspi.STATE_FOCUSABLE, "focusable"), (pyatspi.STATE_FOCUSED, "focused"),
                 (pyatspi.STATE_CHECKABLE, "checkable"), (pyatspi.STATE_CHECKED, "checked"),
                 (pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_ENABLED, "enabled")):
        if state.contains(s):
            names.append(n)
    return names


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    if node is None or depth > 30:
        return out
    out.append((depth, node))
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, out)
    return out


def find_app():
    for _ in range(300):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower().startswith("zentorix"):
                return app
        time.sleep(0.1)
    sys.exit("atspi: the game never showed on the accessibility bus")


def dump(app, name):
    nodes = walk(app)
    with open(f"{shots}/{name}", "w", encoding="utf-8") as f:
        for depth, node in nodes:
            f.write("%s%s %r [%s] {%s}\n" % ("  " * depth, node.getRoleName(), node.name,
                                            ",".join(states_of(node)), ",".join(actions_of(node))))
    return [node for _, node in nodes]


BOX = re.compile(r"^(Card \d|Operator \d|Opening parenthesis|Closing parenthesis)")


def boxes(nodes):
    return [n for n in nodes if BOX.match(n.name or "")]


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name or "", event.detail1))
    except Exception:  # an object gone meanwhile
        pass


def keys(*names):
    subprocess.run(["xdotool", "windowfocus", window], check=False)
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


app = find_app()
keys("F4")
time.sleep(2.5)
nodes = dump(app, "atspi-tree.txt")

# The board: 17 boxes, each a button with a press action and a name of its own.
board = boxes(nodes)
check(len(board) == 17, "17 boxes, found %d" % len(board))
check(len({b.name for b in board}) == len(board), "every box has a name of its own")
for b in board:
    check(b.getRoleName() in ("push button", "toggle button"), "%s: role %s" % (b.name, b.getRoleName()))
    check("Press" in actions_of(b), "%s: no press action (%s)" % (b.name, actions_of(b)))
check(any(n.getRoleName() == "status bar" and (n.name or "").startswith("Time ") and ", score " in n.name
          for n in nodes), "the readout with its captions")
for caption in ("Deal", "OK", "No Solution"):
    check(any(n.getRoleName() == "push button" and n.name == caption for n in nodes), "a button named " + caption)

pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:focused", "object:property-change:accessible-name",
    "object:state-changed:showing", "object:state-changed:checked")
# (Qt 6.4's bridge reports "checked", not "checkable": the toggles show by
# their checked events below.)

# The keys, sent while the registry's loop delivers the events.
script = [
    (0.5, ("Right", "Right")),          # the first opening box of pair 2 (cards 2 to 4)
    (0.8, ("parenleft",)),              # its pair goes on
    (0.8, ("Tab",) * 14),               # through the board to the answer buttons
    (1.2, ("F7",)),                     # No Solution: the outcome is announced
    (1.5, None),
]


def step(index=0):
    delay, names = script[index]
    if names is None:
        pyatspi.Registry.stop()
        return False
    keys(*names)
    GLib.timeout_add(int(delay * 1000), step, index + 1)
    return False


GLib.timeout_add(300, step, 0)
pyatspi.Registry.start()

with open(f"{shots}/atspi-events.txt", "w", encoding="utf-8") as f:
    for e in events:
        f.write("%s %s %r %s\n" % e)

focused = [name for kind, role, name, on in events if kind.startswith("object:state-changed:focused") and on]
check(any(n.startswith("Operator 1") for n in focused), "focus reached Operator 1: %s" % focused)
check(any(n.startswith("Opening parenthesis, cards 2 to 4") for n in focused), "focus on the pair's box")
check("Deal" in focused, "Tab went on from the board to Deal: %s" % focused)
checked = [name for kind, role, name, on in events if kind.startswith("object:state-changed:checked") and on]
check(any(n.startswith("Opening parenthesis, cards 2 to 4") for n in checked), "the pair's box checked")
check(any(n.startswith("Closing parenthesis, cards 2 to 4") for n in checked), "its partner checked")
shown = [(role, name) for kind, role, name, on in events
         if kind.startswith("object:state-changed:showing") and on and name.startswith("No solution:")]
check(bool(shown), "the outcome announced")
check(all(role == "notification" for role, _ in shown), "announced as a notification: %s" % shown)

if problems:
    for p in problems:
        print("atspi: " + p, file=sys.stderr)
    sys.exit(1)
print("atspi: passed; tree and events in " + shots)
