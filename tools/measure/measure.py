#!/usr/bin/python3
"""Measures the game against a peer, Alex 4 (Debian's alex4, an Allegro 4
platformer), in one run under one private Xvfb with a 640x480 screen (1x)
and a 1920x1080 screen (2x): CPU by state and thread, start-up, memory,
frame pacing and key latency. Prints a table; keeps the raw figures and the
screenshots that show each state in OUT.

usage: tools/measure/measure.py [--runs 3] [--secs 10] [--starts 10]
       [--games 5] [--only cpu,startup,memory] [--game build/voltrunner]
       [--content build/content] [--out DIR]
"""
import argparse, ctypes, json, os, shutil, statistics, subprocess, sys, tempfile, time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PEER = "/usr/games/alex4"
# Only this script needs them; ./test never installs them.
MEASURE_PACKAGES = "alex4 xvfb xdotool imagemagick gcc libx11-dev libxext-dev"
HZ = os.sysconf("SC_CLK_TCK")
SCREENS = {"1x": 0, "2x": 1}
PEER_WINDOW = {"1x": (640, 480), "2x": (1280, 960)}  # the peer's window matches ours
STATES = ("menu", "standing", "running")


def sh(*args, **kw):
    return subprocess.run(args, check=False, **kw)


class Screen:
    """One screen of the run's Xvfb, and the keys sent to it."""
    def __init__(self, server, number):
        self.name = ":%s.%d" % (server, number)
        self.number = number
        self.env = dict(os.environ, DISPLAY=self.name)

    def tool(self, *args):
        sh("xdotool", *args, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def down(self, key):
        self.tool("keydown", key)

    def up(self, key):
        self.tool("keyup", key)

    def press(self, key, hold=0.15, after=0.15):
        self.down(key); time.sleep(hold); self.up(key); time.sleep(after)

    def window(self, name, wait=10):
        end = time.time() + wait
        while time.time() < end:
            out = subprocess.run(["xdotool", "search", "--name", name], env=self.env,
                                 capture_output=True, text=True).stdout.split()
            if out:
                # No window manager: the keys go where the pointer is.
                self.tool("mousemove", "--screen", str(self.number), "50", "50")
                self.tool("windowfocus", out[0])
                return out[0]
            time.sleep(0.05)
        return None

    def shot(self, path, window=None):
        sh("import", "-window", window or "root", path, env=self.env, stderr=subprocess.DEVNULL)


def start_xvfb(log):
    """A private Xvfb whose screen 0 is 640x480 and screen 1 1920x1080. It
    picks its own display number; one started beside another test's at the
    same moment may lose the number and end, and is started again. With two
    screens it crashes when it resets after its last client leaves, so it
    never resets."""
    x11 = ctypes.CDLL("libX11.so.6")   # finds the server's abstract socket too
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XAutoRepeatOff.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    for _ in range(5):
        rfd, wfd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "640x480x24",
                                 "-screen", "1", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
                                pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=open(log, "a"))
        os.close(wfd)
        # The server writes the number and its newline apart, and ends if
        # the pipe is closed between the two.
        said = b""
        while not said.endswith(b"\n"):
            part = os.read(rfd, 16)
            if not part:
                break
            said += part
        os.close(rfd)
        number = said.decode().strip()
        for _ in range(50 if number else 0):
            d = xvfb.poll() is None and x11.XOpenDisplay((":%s" % number).encode())
            if d:
                # Held keys repeat no press: each press stamped is one keydown.
                x11.XAutoRepeatOff(d)
                x11.XCloseDisplay(d)
                return xvfb, number
            time.sleep(0.1)
        print("Xvfb on :%s ended (%s); starting another" % (number, xvfb.poll()), file=sys.stderr)
        xvfb.terminate()
        xvfb.wait()
    sys.exit("no Xvfb display could be started")


def ticks(path):
    fields = open(path).read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def wakeups(path):
    for line in open(path):
        if line.startswith("voluntary_ctxt_switches"):
            return int(line.split()[1])
    return 0


def run_ns(path):
    """Time on a processor in nanoseconds, exact where the ticks of stat
    are a sample at 100 Hz: 10 s at 5% are only 50 ticks."""
    return int(open(path).read().split()[0])


def snapshot(pid):
    tasks = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        base = "/proc/%d/task/%s/" % (pid, tid)
        try:
            tasks[int(tid)] = (ticks(base + "stat"), wakeups(base + "status"), run_ns(base + "schedstat"))
        except OSError:
            pass
    return time.time(), ticks("/proc/%d/stat" % pid), tasks


def thread_roles(pid, tids):
    """The library starts its input thread, then its timer thread."""
    names = ["input", "timer"]
    roles = {}
    for tid in sorted(tids):
        roles[tid] = "main" if tid == pid else (names.pop(0) if names else "thread %d" % tid)
    return roles


def cpu_between(pid, a, b):
    secs = b[0] - a[0]
    whole = 100.0 * (b[1] - a[1]) / HZ / secs
    roles = thread_roles(pid, b[2])
    threads = {}
    ran = 0
    for tid, (t1, w1, r1) in b[2].items():
        t0, w0, r0 = a[2].get(tid, (0, 0, 0))
        threads[roles[tid]] = (100.0 * (t1 - t0) / HZ / secs, (w1 - w0) / secs, 100.0 * (r1 - r0) / 1e9 / secs)
        ran += r1 - r0
    return whole, 100.0 * ran / 1e9 / secs, threads, (a[0], b[0])


def vm(pid, key):
    for line in open("/proc/%d/status" % pid):
        if line.startswith(key):
            return int(line.split()[1]) / 1024.0
    return 0.0


class Game:
    """One launch of a game on a screen, with the stamping shim preloaded."""
    def __init__(self, kind, screen, scale, args, tag):
        self.kind, self.screen = kind, screen
        self.dir = tempfile.mkdtemp(prefix=tag + "-", dir=args.work)
        self.stamps = os.path.join(self.dir, "stamps.txt")
        env = dict(screen.env, STAMP_OUT=self.stamps, LD_PRELOAD=args.shim)
        if kind == "ours":
            run = os.path.join(self.dir, "run")
            shutil.copytree(args.content, run)
            env["XDG_DATA_HOME"] = os.path.join(self.dir, "xdg")
            command, cwd = [args.game], run
        else:
            home = os.path.join(self.dir, "home")
            os.makedirs(home + "/.alex4")
            w, h = PEER_WINDOW[scale]
            ini = open("/etc/alex4.ini").read()
            ini = ini.replace("w_width = 640", "w_width = %d" % w).replace("w_height = 480", "w_height = %d" % h)
            open(home + "/.alex4/alex4.ini", "w").write(ini)
            env["HOME"] = home
            command, cwd = [PEER], home
        # The clock is read in the shell that becomes the game, just before exec.
        self.t0_file = os.path.join(self.dir, "t0")
        wrapper = 'echo $EPOCHREALTIME > "%s"; exec "$@"' % self.t0_file
        self.proc = subprocess.Popen(["bash", "-c", wrapper, "game"] + command, cwd=cwd, env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.proc.pid
        self.wid = None

    def started(self):
        return float(open(self.t0_file).read())

    def stamps_list(self):
        out = []
        if os.path.exists(self.stamps):
            for line in open(self.stamps):
                t, what, a, b = line.split()
                out.append((float(t), what, int(a), int(b)))
        return out

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


# The keys of each game.
KEYS = {"ours": {"jump": "a", "right": "Right", "left": "Left"},
        "peer": {"jump": "Alt_L", "right": "Right", "left": "Left"}}


def to_menu(g):
    g.wid = g.screen.window("Voltrunner" if g.kind == "ours" else "Alex 4")
    if not g.wid:
        sys.exit("%s opened no window" % g.kind)
    # The peer plays its story before its menu; a key would only skip a page.
    time.sleep(1.5 if g.kind == "ours" else 40)


def to_standing(g):
    g.screen.press("Return")          # the first item starts a new game
    if g.kind == "ours":
        time.sleep(1.5)
        g.screen.press("Return")      # the briefing
        time.sleep(2)
    else:
        time.sleep(4)                 # the level's title goes


def to_running(g):
    if g.kind == "ours":
        # Level 1 opens with a radio talk a step to the right: turn its pages.
        g.screen.down("Right"); time.sleep(1); g.screen.up("Right")
        for _ in range(10):
            g.screen.press("space")


def run_back_and_forth(g, until, turn_shot=None):
    """Runs and jumps right, then left, a second and a half each, so the view
    scrolls all the time and the hero stays clear of the level's pits and
    machines: holding right alone ends in a fall within seconds in both.
    The screen at the first turn shows how far the view went."""
    keys = KEYS[g.kind]
    steps = [(way, jump) for way in ("right", "left") for jump in (0, 1)]
    n = 0
    while time.time() < until:
        way, jump = steps[n % 4]
        if jump == 0:
            g.screen.down(keys[way])
        g.screen.down(keys["jump"]); time.sleep(min(0.5, max(0, until - time.time())))
        g.screen.up(keys["jump"]); time.sleep(min(0.25, max(0, until - time.time())))
        if jump == 1:
            g.screen.up(keys[way])
            if n == 1 and turn_shot:
                g.screen.shot(turn_shot, g.wid)
        n += 1
    for way in ("right", "left"):
        g.screen.up(keys[way])


def pacing(stamps, t0, t1):
    """The intervals between the frames sent in the window, and the time
    from each key press read in it to the next frame sent."""
    starts = [t for t, what, _, _ in stamps if what == "put" and t0 <= t <= t1]
    gaps = [1000 * (b - a) for a, b in zip(starts, starts[1:])]
    keys = [t for t, what, _, _ in stamps if what == "key" and t0 <= t <= t1]
    lat = []
    for k in keys:
        after = [s for s in starts if s >= k]
        if after:
            lat.append(1000 * (after[0] - k))
    return gaps, lat


def pct(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(q * (len(values) - 1) + 0.5))] if values else float("nan")


def measure_states(args, screen, scale, kind, run, out):
    g = Game(kind, screen, scale, args, "%s-%s" % (kind, scale))
    result = {}
    try:
        to_menu(g)
        for state in STATES:
            {"menu": lambda: None, "standing": lambda: to_standing(g), "running": lambda: to_running(g)}[state]()
            shot = os.path.join(out, "shots", "%s-%s-%s-run%d" % (kind, scale, state, run))
            screen.shot(shot + "-a.png", g.wid)
            a = snapshot(g.pid)
            until = time.time() + args.secs
            if state == "running":
                run_back_and_forth(g, until, shot + "-turn.png")
            time.sleep(max(0, until - time.time()))
            b = snapshot(g.pid)
            screen.shot(shot + "-b.png", g.wid)
            moved = float(subprocess.run(["compare", "-metric", "MAE", shot + "-a.png", shot + "-b.png", "null:"],
                                         capture_output=True, text=True).stderr.split("(")[1].split(")")[0])
            whole, ran, threads, window = cpu_between(g.pid, a, b)
            gaps, lat = pacing(g.stamps_list(), *window)
            result[state] = {"cpu": whole, "ran": ran, "threads": threads, "gaps": gaps, "latency": lat,
                             "moved": moved, "hwm": vm(g.pid, "VmHWM"), "rss": vm(g.pid, "VmRSS")}
    finally:
        g.stop()
    return result


def measure_startup(args, screen):
    times = {"ours": [], "peer": []}
    for i in range(args.starts + 1):          # the first start of each only warms the caches
        for kind in ("ours", "peer"):
            g = Game(kind, screen, "1x", args, "start-" + kind)
            try:
                first = None
                end = time.time() + 5
                while time.time() < end and first is None:
                    big = [t for t, what, _, _ in g.stamps_list() if what == "frame"]
                    first = big[0] if big else None
                    time.sleep(0.05)
                if first is not None and i > 0:
                    times[kind].append(1000 * (first - g.started()))
            finally:
                g.stop()
    return times


def measure_memory(args, screen, out):
    """New games in a row: each plays a few seconds of level 1, quits from
    the in-game menu, passes the game-over screen back to the main menu."""
    g = Game("ours", screen, "1x", args, "memory")
    rss = []
    try:
        to_menu(g)
        rss.append(vm(g.pid, "VmRSS"))
        for _ in range(args.games):
            to_standing(g)
            to_running(g)
            run_back_and_forth(g, time.time() + 6)
            for key in ("Escape", "Down", "Down", "Return"):   # in-game menu, Quit
                g.screen.press(key)
            time.sleep(2.5)
            g.screen.press("Return")                            # the game-over screen
            time.sleep(1.5)
            rss.append(vm(g.pid, "VmRSS"))
        screen.shot(os.path.join(out, "shots", "memory-after-%d-games.png" % args.games), g.wid)
        hwm = vm(g.pid, "VmHWM")
    finally:
        g.stop()
    return rss, hwm


def med(values):
    return statistics.median(values) if values else float("nan")


def report(cpu, startup, memory, out):
    lines = ["| figure | ours | peer |", "|---|---|---|"]
    if cpu:
        for scale in SCREENS:
            for state in STATES:
                runs = {k: [r[state] for r in cpu[(k, scale)]] for k in ("ours", "peer")}
                lines.append("| CPU %s %s, %% of a core (median of %d) | %.2f | %.2f |" % (
                    state, scale, len(runs["ours"]), med([r["cpu"] for r in runs["ours"]]),
                    med([r["cpu"] for r in runs["peer"]])))
                lines.append("| . by run time (schedstat; runs) | %s | %s |" % tuple(
                    "%.2f (%s)" % (med([r["ran"] for r in runs[k]]), " ".join("%.2f" % r["ran"] for r in runs[k]))
                    for k in ("ours", "peer")))
                for role in ("main", "input", "timer"):
                    cell = {}
                    for k in runs:
                        c = [r["threads"].get(role, (float("nan"), 0, float("nan"))) for r in runs[k]]
                        cell[k] = "%.2f (%d wake-ups/s; run time %.2f)" % (
                            med([x[0] for x in c]), med([x[1] for x in c]), med([x[2] for x in c]))
                    lines.append("| . %s thread | %s | %s |" % (role, cell["ours"], cell["peer"]))
            for state in ("running",):
                cell = {}
                for k in ("ours", "peer"):
                    gaps = sum((r[state]["gaps"] for r in cpu[(k, scale)]), [])
                    lat = sum((r[state]["latency"] for r in cpu[(k, scale)]), [])
                    cell[k] = ("%.1f ms (p10 %.1f, p90 %.1f, max %.1f; %d frames)" % (
                        med(gaps), pct(gaps, 0.1), pct(gaps, 0.9), max(gaps or [0]), len(gaps) + 1),
                        "%.1f ms (max %.1f; %d presses)" % (med(lat), max(lat or [0]), len(lat)))
                lines.append("| frame interval %s %s | %s | %s |" % (state, scale, cell["ours"][0], cell["peer"][0]))
                lines.append("| key press to next put %s %s | %s | %s |" % (state, scale, cell["ours"][1], cell["peer"][1]))
            hwm = {k: max(r["running"]["hwm"] for r in cpu[(k, scale)]) for k in ("ours", "peer")}
            lines.append("| VmHWM after play %s, MB | %.1f | %.1f |" % (scale, hwm["ours"], hwm["peer"]))
    if startup:
        for k in startup:
            startup[k].sort()
        lines.append("| exec to first frame, ms (median of %d; min-max) | %.0f (%.0f-%.0f) | %.0f (%.0f-%.0f) |" % (
            len(startup["ours"]), med(startup["ours"]), startup["ours"][0] if startup["ours"] else 0,
            startup["ours"][-1] if startup["ours"] else 0, med(startup["peer"]),
            startup["peer"][0] if startup["peer"] else 0, startup["peer"][-1] if startup["peer"] else 0))
    if memory:
        rss, hwm = memory
        lines.append("| VmRSS at the menu, then after each new game, MB | %s | |" % " ".join("%.1f" % r for r in rss))
        lines.append("| VmHWM after %d new games, MB | %.1f | |" % (len(rss) - 1, hwm))
    raw = {"cpu": {"%s %s" % k: v for k, v in cpu.items()}, "startup": startup, "memory": memory}
    json.dump(raw, open(os.path.join(out, "raw.json"), "w"), indent=1)
    text = "\n".join(lines)
    print(text)
    open(os.path.join(out, "summary.md"), "w").write(text + "\n")


def main():
    p = argparse.ArgumentParser(usage=__doc__.split("usage: ")[1].strip())
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--secs", type=float, default=10)
    p.add_argument("--starts", type=int, default=10)
    p.add_argument("--games", type=int, default=5)
    p.add_argument("--only", default="cpu,startup,memory")
    p.add_argument("--game", default=os.path.join(ROOT, "build/voltrunner"))
    p.add_argument("--content", default=os.path.join(ROOT, "build/content"))
    p.add_argument("--out", default=None)
    args = p.parse_args()
    missing = sh("bash", "-c", 'source "$1/tools/setup.sh"; install_missing $2', "install", ROOT, MEASURE_PACKAGES)
    if missing.returncode != 0:
        sys.exit(missing.returncode)
    args.game, args.content = os.path.abspath(args.game), os.path.abspath(args.content)
    out = os.path.abspath(args.out or tempfile.mkdtemp(prefix="voltrunner-measure-"))
    os.makedirs(os.path.join(out, "shots"), exist_ok=True)
    args.work = tempfile.mkdtemp(prefix="voltrunner-measure-work-")
    args.shim = os.path.join(args.work, "stamp_puts.so")
    if sh("gcc", "-shared", "-fPIC", "-O2", "-o", args.shim,
          os.path.join(ROOT, "tools/measure/stamp_puts.c"), "-ldl").returncode != 0:
        sys.exit("the stamping shim did not build")
    xvfb, server = start_xvfb(os.path.join(out, "xvfb.log"))
    screens = {scale: Screen(server, n) for scale, n in SCREENS.items()}
    only = args.only.split(",")
    cpu, startup, memory = {}, None, None
    try:
        if "cpu" in only:
            for run in range(1, args.runs + 1):
                for scale, screen in screens.items():
                    for kind in ("ours", "peer"):
                        r = measure_states(args, screen, scale, kind, run, out)
                        cpu.setdefault((kind, scale), []).append(r)
                        print("run %d %s %s: %s" % (run, scale, kind, ", ".join(
                            "%s %.2f%% / %.2f%% (moved %.3f)" % (s, r[s]["cpu"], r[s]["ran"], r[s]["moved"])
                            for s in STATES)), flush=True)
        if "startup" in only:
            startup = measure_startup(args, screens["1x"])
        if "memory" in only:
            memory = measure_memory(args, screens["1x"], out)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(args.work, ignore_errors=True)
    report(cpu, startup, memory, out)
    print("raw figures and screenshots in", out)


if __name__ == "__main__":
    main()
