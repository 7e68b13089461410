#!/usr/bin/python3
"""What a screen reader receives from the real game over the AT-SPI bus.

    dbus-run-session -- screenreader_check.py PROGRAM WORD_FILE QT_VERSION

Run inside a private session bus. Starts a private Xvfb and the AT-SPI bus,
listens on it as a screen reader does, and plays the game of a copy of
PROGRAM beside WORD_FILE (one word, PLANT): one game won by keys typed into
the window, one lost by the tiles' and the buttons' press actions, and one
lost by keys; then, with every processor kept busy by processes it starts,
five rounds of a win by keys and a loss by keys or by the tiles, and New
Game's question opened by Space. After each step the announcement a screen
reader would speak must arrive, as its text, and nothing else in between:
from Qt 6.8 on as an announcement, before it as a notification shown again.
The guess that ends a game is told by its message box alone, the last thing
heard of that guess, with the word, and every box is heard whole, the
listener handling input as Orca 48 does (see Listener). The listener also
speaks as a screen reader does, one text after another, each as long as
espeak-ng takes to say it: a patient player waits for silence before each
key, but after a loss by keys presses Space 0.3 s after its box is gone; the
word must still have been heard whole.
Closing the boxes leaves no accessibility warning in what the game printed.
Prints what the listener received, how long each box came after the input
that opened it, and ends every process it started.
"""

import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STEP_TIMEOUT = 20.0
TITLE = "Tamvory ! Developed by Quinbel."
# Orca's default speech rate, in words a minute.
RATE = 175
# How long after the loss's box is gone an impatient player presses Space.
IMPATIENCE = 0.3
# How long after a key or a click, at the latest, Orca 48 asks whether the
# window it knows as active still is, as it handles that input: here counted
# from when the test begins to give it, before the game can have it.
INPUT_HANDLING = 0.04
# Rounds of a win and a loss played with every processor kept busy.
BUSY_ROUNDS = 5


class Failure(Exception):
    pass


class Utterance:
    def __init__(self, text, start, end):
        self.text = text
        self.start = start
        self.end = end
        self.whole = True


class Speech:
    """A screen reader's speech as a listener meets it: one queue, each text
    spoken once the one before it ends, for as long as espeak-ng takes to say
    it at RATE; a key stops what is being said and drops what waits. Time the
    player spends waiting for silence is added to the clock, not slept."""

    def __init__(self, work):
        self.work = work
        self.skipped = 0.0
        self.silent_from = 0.0
        self.said = []
        self.lengths = {}

    def now(self):
        return time.monotonic() + self.skipped

    def length(self, text):
        if text not in self.lengths:
            wave = os.path.join(self.work, "spoken.wav")
            subprocess.run(["espeak-ng", "-s", str(RATE), "-w", wave, text], check=True)
            seconds = subprocess.run(["soxi", "-D", wave], check=True, stdout=subprocess.PIPE,
                                     text=True).stdout
            self.lengths[text] = float(seconds)
        return self.lengths[text]

    def say(self, text):
        arrived = self.now()
        start = max(arrived, self.silent_from)
        self.silent_from = start + self.length(text)
        self.said.append(Utterance(text, start, self.silent_from))

    def wait_for_silence(self):
        self.skipped += max(0.0, self.silent_from - self.now())

    def key(self):
        """A key pressed now: speech stops."""
        now = self.now()
        for utterance in self.said:
            if utterance.end > now:
                utterance.whole = False
                utterance.end = max(utterance.start, now)
        self.silent_from = min(self.silent_from, now)

    def last_heard_whole(self, part):
        """Whether the last text that holds part was said to its end."""
        holding = [u for u in self.said if part in u.text]
        return bool(holding) and holding[-1].whole

    def log(self):
        origin = self.said[0].start if self.said else 0.0
        return [f"{u.start - origin:7.2f} s to {u.end - origin:7.2f} s"
                f"{'' if u.whole else ' CUT'}: {u.text}" for u in self.said]


class Event:
    """What the listener keeps of an AT-SPI event, to take it in later."""

    def __init__(self, event):
        self.type = event.type
        self.source = event.source
        self.detail1 = event.detail1
        self.any_data = event.any_data


class Listener:
    """Records what a screen reader is told: the text of each announcement,
    the name of each notification as it shows, and each message box as it
    becomes the active window, as an alert read by its title and the names
    of its labels. Each goes to the speech too.

    It handles input as Orca 48 does, which learns of a key or a click only
    once the program has it: events that arrive meanwhile wait; a moment
    later it asks whether the window it knows as active still is, and if not
    takes in the window active instead, reading a message box as an alert;
    only then does the input stop the speech. An activation of the window
    already taken in is not read again."""

    def __init__(self, transcript, speech):
        self.transcript = transcript
        self.speech = speech
        self.heard = []
        self.kinds = set()
        self.active_window = None
        self.active_title = None
        self.to_ask = []
        self.waiting = None
        # When each message box became active, by the clock of time.monotonic().
        self.boxes_active_at = []
        self.listener = Atspi.EventListener.new(self.on_event)
        # A screen reader keeps names up to date from their changes, too.
        for kind in ("object:announcement", "object:state-changed:showing",
                     "object:property-change:accessible-name", "window:activate",
                     "window:deactivate", "object:state-changed:focused"):
            self.listener.register(kind)

    def on_event(self, atspi_event):
        event = Event(atspi_event)
        if (event.type == "window:activate"
                and unless_gone(event.source.get_role) == Atspi.Role.ALERT):
            self.boxes_active_at.append(time.monotonic())
        if self.waiting is not None:
            self.waiting.append(event)
        else:
            self.take_in(event)

    def take_in(self, event):
        if event.type == "object:announcement":
            self.hear("announcement", event.any_data)
        elif event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
            if unless_gone(event.source.get_role) == Atspi.Role.NOTIFICATION:
                self.hear("notification shown", event.source.get_name())
        elif event.type == "window:deactivate" or event.type.startswith(
                "object:state-changed:focused"):
            # A screen reader takes in a window's leaving and a control's
            # losing the focus by asking about them, a moment later, as it
            # comes to them in its queue: also a box's, once it has closed.
            self.to_ask.append(event.source)
        elif event.type == "window:activate" and self.can_be_active_window(event.source):
            # The event carries the window's title.
            self.active_window = event.source
            self.active_title = event.any_data
            self.transcript.append(f"window active: {event.any_data}")
            if unless_gone(event.source.get_role) == Atspi.Role.ALERT:
                self.hear_alert(event.source)

    def main_window_active(self):
        return self.active_title == TITLE

    def can_be_active_window(self, window):
        """Whether an activation is one to take in: not of the window already
        taken in, and of one that is still active when it comes to it."""
        return window != self.active_window and active_now(window)

    def handle_input(self, give_input):
        """give_input() types a key or clicks; the speech stops once the
        input is handled, INPUT_HANDLING after it was begun. Returns when that
        was, by the clock of time.monotonic()."""
        self.catch_up()
        self.waiting = []
        try:
            given = time.monotonic()
            give_input()
            iterate_for(given + INPUT_HANDLING - time.monotonic())
            self.look_at_active_window()
            self.speech.key()
        finally:
            waiting, self.waiting = self.waiting, None
        for event in waiting:
            self.take_in(event)
        return given

    def look_at_active_window(self):
        """Asks the window it was last told is active, anew, whether it still
        is; if not, takes in the message box active now."""
        if self.active_window is None:
            return
        if active_now(self.active_window) or not showing(self.active_window):
            return
        for window in windows_now(unless_gone(self.active_window.get_application)):
            if unless_gone(window.get_role) == Atspi.Role.ALERT and active_now(window):
                self.active_window = window
                self.active_title = unless_gone(window.get_name)
                self.transcript.append(f"window active, found at the input: {self.active_title}")
                self.hear_alert(window)
                return

    def catch_up(self):
        """Asks, late, about what the events so far were about."""
        while self.to_ask:
            ask_about(self.to_ask.pop(0))

    def hear(self, kind, text):
        self.kinds.add(kind)
        self.heard.append(text)
        self.transcript.append(f"{kind}: {text}")
        self.speech.say(text if kind == "announcement" else "notification " + text)

    def hear_alert(self, box):
        labels = [unless_gone(node.get_name, "") for node in descendants(box)
                  if unless_gone(node.get_role) == Atspi.Role.LABEL]
        text = " ".join([unless_gone(box.get_name, "")] + [name for name in labels if name])
        self.heard.append("alert: " + text)
        self.transcript.append("alert: " + text)
        self.speech.say("alert " + text)


def iterate_for(seconds):
    """Runs the main loop for a while, so that what arrives meanwhile is heard."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        context.iteration(False) or time.sleep(0.002)


def iterate_until(condition, what):
    """Runs the main loop until condition() holds, or fails after a while."""
    deadline = time.monotonic() + STEP_TIMEOUT
    context = GLib.MainContext.default()
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        context.iteration(False) or time.sleep(0.02)


def unless_gone(call, default=None):
    """call(), or default when its object has left the bus meanwhile, as a
    closed message box does: the next look finds the tree as it is now."""
    try:
        return call()
    except GLib.Error:
        return default


def descendants(node):
    for i in range(unless_gone(node.get_child_count, 0)):
        child = unless_gone(lambda: node.get_child_at_index(i))
        if child is not None:
            yield child
            yield from descendants(child)


def ask_about(node):
    """What a screen reader asks of an object an event is about, anew."""
    node.clear_cache()
    unless_gone(node.get_state_set)
    unless_gone(node.get_role_name)
    unless_gone(node.get_attributes)


def windows_now(app):
    """The application's windows as it has them now, not as the listener last
    heard of them: a box it has since deleted is not asked about."""
    if app is None:
        return
    app.clear_cache()
    for i in range(unless_gone(app.get_child_count, 0)):
        window = unless_gone(lambda: app.get_child_at_index(i))
        if window is not None:
            yield window


def has_state(node, state):
    states = unless_gone(node.get_state_set)
    return states is not None and states.contains(state)


def active_now(window):
    ask_about(window)
    return has_state(window, Atspi.StateType.ACTIVE)


def showing(node):
    return has_state(node, Atspi.StateType.SHOWING)


def showing_now(node):
    node.clear_cache()
    return showing(node)


def find(node, role, name):
    for child in descendants(node):
        if unless_gone(child.get_role) == role and (
                name is None or unless_gone(child.get_name) == name):
            return child
    return None


def press(node):
    for i in range(node.get_n_actions()):
        # Deprecated in libatspi 2.56 (Debian 13), the only name there is in 2.46.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            name = node.get_action_name(i)
        if name == "Press":
            node.do_action(i)
            return
    raise Failure(f"{node.get_name()} has no press action")


class Session:
    """Xvfb, the AT-SPI bus and the game, each in a process group of its own
    so that it ends with everything it started."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="tamvory-screenreader-")
        self.processes = []
        self.game = None
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANG", "LC_ALL"):
            self.env.pop(name, None)
        self.env.update(HOME=self.work, XDG_RUNTIME_DIR=self.work)

    def start_desktop(self):
        self.start_xvfb()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        iterate_until(bus_launched, "the AT-SPI bus")

    def start(self, command, output=subprocess.DEVNULL, **extra):
        env = dict(self.env, **extra)
        process = subprocess.Popen(command, env=env, start_new_session=True,
                                   stdout=output, stderr=output)
        self.processes.append(process)
        return process

    def start_xvfb(self):
        read, write = os.pipe()
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp"], pass_fds=[write], start_new_session=True,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def start_game(self, program, word_file):
        """A copy of the program beside the word file, its output kept."""
        shutil.copy(program, os.path.join(self.work, "tamvory"))
        shutil.copy(word_file, os.path.join(self.work, "word.SYS"))
        extra = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        if "ASAN_OPTIONS" in self.env:
            # Under AddressSanitizer's strict string checks, libxkbcommon's
            # strndup of names that end at their length, as strndup allows,
            # reads as an overflow; the game on xcb cannot start without it.
            extra["ASAN_OPTIONS"] = self.env["ASAN_OPTIONS"] + ":strict_string_checks=0"
        with open(self.game_log(), "wb") as log:
            self.game = self.start([os.path.join(self.work, "tamvory")], output=log, **extra)

    def game_log(self):
        return os.path.join(self.work, "game.log")

    def check_game_runs(self):
        if self.game.poll() is not None:
            raise Failure(f"the game ended with status {self.game.returncode}")

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True,
                       stdout=subprocess.PIPE)

    def end(self):
        """Ends every process started, with all each one started, and returns
        what the game printed."""
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in self.processes:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        printed = ""
        if self.game is not None:
            with open(self.game_log(), errors="replace") as log:
                printed = log.read()
        shutil.rmtree(self.work, ignore_errors=True)
        return printed


class Game:
    """The game as a blind player drives it, and what they are told."""

    def __init__(self, session, listener, speech):
        self.session = session
        self.listener = listener
        self.speech = speech
        self.expected = []
        # How long each message box came after the input that opened it, in
        # seconds, by whether the processors were busy.
        self.box_delays = {False: [], True: []}
        self.busy = False
        self.frame = iterate_until(self.find_frame, "the game's window on the AT-SPI bus")
        self.window_id = iterate_until(self.find_x_window, "the game's X window")

    def find_frame(self):
        desktop = Atspi.get_desktop(0)
        for i in range(unless_gone(desktop.get_child_count, 0)):
            app = unless_gone(lambda: desktop.get_child_at_index(i))
            if app is None:
                continue
            for j in range(unless_gone(app.get_child_count, 0)):
                window = unless_gone(lambda: app.get_child_at_index(j))
                if window is not None and unless_gone(window.get_name) == TITLE:
                    self.app = app
                    return window
        return None

    def find_x_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Tamvory !"],
                               env=self.session.env, stdout=subprocess.PIPE, text=True)
        return found.stdout.split()[0] if found.stdout.split() else None

    def hears(self, text):
        """The next thing the player is told is text, nothing before it."""
        self.hears_one(text, lambda heard: heard == text)

    def hears_alert(self, text, word=None):
        """The next thing the player is told is the message box, as an alert:
        its title, its text, and then the word, if any."""
        start = "alert: Tamvory ! " + text
        boxes = self.boxes_before_input
        if word is None:
            self.hears(start)
        else:
            self.hears_one(f"{start}… {word}",
                           lambda heard: heard.startswith(start) and heard.endswith(" " + word))
        iterate_until(lambda: len(self.listener.boxes_active_at) > boxes, "the box to be active")
        self.box_delays[self.busy].append(self.listener.boxes_active_at[boxes] - self.input_at)

    def hears_one(self, description, matches):
        self.expected.append((description, matches))
        count = len(self.expected)
        iterate_until(lambda: len(self.listener.heard) >= count, repr(description))
        heard = self.listener.heard[:count]
        if not all(matches(text) for (_, matches), text in zip(self.expected, heard)):
            raise Failure(f"heard {heard!r}, expected {[d for d, _ in self.expected]!r}")

    def type(self, keys):
        """A patient player lets the speech end before each key."""
        for key in keys:
            self.speech.wait_for_silence()
            self.type_now(key)
            yield key

    def type_now(self, key):
        self.session.xdotool("windowfocus", "--sync", self.window_id)
        self.input_given(lambda: self.session.xdotool("key", "--delay", "0", key))

    def press_button(self, name):
        button = iterate_until(lambda: find(self.frame, Atspi.Role.PUSH_BUTTON, name), name)
        self.speech.wait_for_silence()
        self.input_given(lambda: press(button))

    def input_given(self, give_input):
        self.boxes_before_input = len(self.listener.boxes_active_at)
        self.input_at = self.listener.handle_input(give_input)


    def press_tile(self, capital):
        self.press_button("Letter " + capital)

    def close_message(self, text, button="OK"):
        """The message box shows as an alert with its text; the button closes it.
        The box is the window the listener was last told is active: the boxes
        closed before it, which the game deletes in time, are not asked about."""
        box = self.listener.active_window
        if unless_gone(box.get_role) != Atspi.Role.ALERT or not showing_now(box):
            raise Failure(f"the message box {text!r} is not the active window")
        labels = [node.get_name() for node in descendants(box)
                  if node.get_role() == Atspi.Role.LABEL]
        if not any(label.startswith(text) for label in labels):
            raise Failure(f"the alert shows {labels!r}, not {text!r}")
        if not self.speech.last_heard_whole(text):
            raise Failure(f"the box {text!r} was cut off by the input that opened it")
        self.listener.transcript.append(f"closed with {button}: {text}")
        answer = find(box, Atspi.Role.PUSH_BUTTON, button)
        self.speech.wait_for_silence()
        self.input_given(lambda: press(answer))
        iterate_until(lambda: not showing_now(box), "the message box to close")
        self.listener.catch_up()
        # The focus goes back to the game's window, as a window manager gives
        # it back to the owner of a closed box, and a screen reader must be
        # told that the window is active again.
        self.session.xdotool("windowfocus", "--sync", self.window_id)
        iterate_until(self.listener.main_window_active, "the game's window to be told active")

    def label_named(self, name):
        iterate_until(lambda: find(self.frame, Atspi.Role.LABEL, name), "a label " + repr(name))


def spelled(mask):
    return ", ".join("hidden" if c == "?" else c for c in mask)


WON = "Congratulations ! You won the game. "
LOST = "Sorry ! You lose the game ... "
WORD = "The word was PLANT."
QUESTION = "Do you want to close the current game ?"


def play(game):
    """A game won by keys, one lost by the tiles' press actions, one lost by
    keys and followed at once by Space for the next."""
    if game.frame.get_role() != Atspi.Role.FRAME:
        raise Failure(f"the window is a {game.frame.get_role_name()}, not a frame")
    game.label_named("Word: No word yet")
    game.label_named("Chances left: 0")

    game.press_button("New Game")
    game.hears("New game: 5 letters, 10 chances.")
    game.label_named("Word: 5 letters: " + spelled("?????"))
    game.label_named("Chances left: 10")
    win_by_keys(game, ["p", "z", "p", "p", "l", "a", "n", "t"])
    for _ in game.type(["q"]):
        game.hears("No game is running.")

    game.press_button("New Game")
    game.hears("New game: 5 letters, 10 chances.")
    lose_by_tiles(game)
    game.label_named("Word: 5 letters: P, L, A, N, T")
    game.press_tile("Q")
    game.hears("No game is running.")

    game.press_button("New Game")
    game.hears("New game: 5 letters, 10 chances.")
    lose_by_keys_then_space(game)


def play_busy(game, rounds):
    """Rounds of a win by keys and a loss, by keys with Space at once after it
    or by the tiles, the processors kept busy."""
    game.busy = True
    with BusyProcessors():
        for round in range(rounds):
            win_by_keys(game, list("plant"))
            game.press_button("New Game")
            game.hears("New game: 5 letters, 10 chances.")
            if round % 2:
                lose_by_tiles(game)
                game.press_button("New Game")
                game.hears("New game: 5 letters, 10 chances.")
            else:
                lose_by_keys_then_space(game)
                keep_game_by_space(game)
    game.busy = False


def win_by_keys(game, keys):
    guess_by_keys(game, keys)
    game.hears_alert(WON, WORD)
    game.close_message(WON)


def lose_by_tiles(game):
    for used, capital in enumerate("BCDEFGHIJK", start=1):
        game.press_tile(capital)
        if used < 10:
            game.hears(wrong_guess(capital, 10 - used))
    game.hears_alert(LOST, WORD)
    game.close_message(LOST)


def lose_by_keys_then_space(game):
    """A loss by keys, and Space for the next game soon after its box is gone."""
    guess_by_keys(game, list("bcdefghijk"))
    game.hears_alert(LOST, WORD)
    game.close_message(LOST)
    iterate_for(IMPATIENCE)
    game.type_now("space")
    game.hears("New game: 5 letters, 10 chances.")
    if not game.speech.last_heard_whole(WORD):
        raise Failure("Space after the loss cut off the word")


def keep_game_by_space(game):
    """Space on New Game, which has the focus, in a running game: its question
    is heard whole, and No keeps the game."""
    game.speech.wait_for_silence()
    game.type_now("space")
    game.hears_alert(QUESTION)
    game.close_message(QUESTION, "No")


class BusyProcessors:
    """Twice as many processes as there are processors, each running without
    a pause, ended by their ids."""

    def __enter__(self):
        count = 2 * len(os.sched_getaffinity(0))
        self.processes = [subprocess.Popen([sys.executable, "-c", "while True: pass"])
                          for _ in range(count)]
        return self

    def __exit__(self, *failure):
        for process in self.processes:
            process.kill()
        for process in self.processes:
            process.wait()


def wrong_guess(capital, left, mask="?????"):
    word = "chance" if left == 1 else "chances"
    return f"{capital} is not in the word. {spelled(mask)}. {left} {word} left."


def guess_by_keys(game, keys):
    """Types the keys, each heard as its guess but the one that ends the game,
    which its message box tells."""
    chances = 10
    mask = "?????"
    for key in game.type(keys):
        capital = key.upper()
        if capital in mask:
            game.hears(f"{capital} was already guessed.")
            continue
        chances -= 1
        if capital in "PLANT":
            mask = "".join(c if c == capital else m for c, m in zip("PLANT", mask))
        if "?" not in mask or chances == 0:
            return
        if capital in "PLANT":
            game.hears(f"{capital} is in the word. {spelled(mask)}. {chances} chances left.")
        else:
            game.hears(wrong_guess(capital, chances, mask))
        if capital == "Z":
            game.label_named("Wrong guesses: 1")
            game.label_named(f"Chances left: {chances}")


def bus_launched():
    """Asked without starting it, which would start a second one."""
    owner = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return "boolean true" in owner.stdout


def main():
    program, word_file, qt_version = sys.argv[1:4]
    announced = tuple(int(part) for part in qt_version.split(".")[:2]) >= (6, 8)
    wanted = "announcement" if announced else "notification shown"
    transcript = []
    session = Session()
    speech = Speech(session.work)
    status = 0
    game = None
    try:
        session.start_desktop()
        listener = Listener(transcript, speech)
        session.start_game(program, word_file)
        game = Game(session, listener, speech)
        play(game)
        play_busy(game, BUSY_ROUNDS)
        session.check_game_runs()
        if listener.kinds != {wanted}:
            raise Failure(f"Qt {qt_version} sent {sorted(listener.kinds)}, not only {wanted}")
    except Exception as failure:  # noqa: BLE001 - reported with the transcript
        transcript.append(f"FAILED: {failure!r}")
        status = 1
    finally:
        printed = session.end()
    warnings_printed = [line for line in printed.splitlines() if "qt.accessibility" in line]
    if warnings_printed:
        transcript.append(f"FAILED: the game printed {len(warnings_printed)} accessibility "
                          f"warnings, the first: {warnings_printed[0]}")
        status = 1
    print(f"What the listener received from the game (Qt {qt_version}):")
    print("\n".join("  " + line for line in transcript))
    print(f"What a listener heard, at {RATE} words a minute:")
    print("\n".join("  " + line for line in speech.log()))
    if game is not None:
        for busy, delays in game.box_delays.items():
            if delays:
                print(f"From the input to the message box it opened, {'busy' if busy else 'idle'}, "
                      f"{len(delays)} boxes: median {statistics.median(delays) * 1000:.0f} ms, "
                      f"{min(delays) * 1000:.0f} to {max(delays) * 1000:.0f} ms")
    if status:
        print("The game printed:\n" + printed)
    return status


if __name__ == "__main__":
    sys.exit(main())
