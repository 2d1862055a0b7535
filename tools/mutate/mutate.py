#!/usr/bin/python3
"""Puts small faults into a C++ source file one at a time and lists the ones
the headless tests did not notice.

The work happens in a private copy of the source tree with its own build
folder, kept between runs so that each mutant costs one incremental rebuild;
the tree the tool was started from is only read. A mutant that does not
compile is skipped; one that makes the tests fail, crash or hang is caught.
Every surviving mutant is printed as file:line with the original and the
mutated text.

  tools/mutate/mutate.py src/shell/hud.cpp --filter 'Hud*' --lines 1-40
"""

import argparse
import fcntl
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED_TOP = {".git", "build", "runtime", "build.log"}


# ---------------------------------------------------------------- the faults

def code_mask(lines):
    """For each line, a copy in which comments, string and character literals
    are blanked out, so the operators only ever touch code. Preprocessor lines
    are blanked whole."""
    masked = []
    in_block = False
    for line in lines:
        out = []
        i = 0
        if not in_block and line.lstrip().startswith("#"):
            masked.append(" " * len(line))
            continue
        while i < len(line):
            c = line[i]
            if in_block:
                if line.startswith("*/", i):
                    in_block = False
                    out.append("  ")
                    i += 2
                else:
                    out.append(" ")
                    i += 1
            elif line.startswith("//", i):
                out.append(" " * (len(line) - i))
                break
            elif line.startswith("/*", i):
                in_block = True
                out.append("  ")
                i += 2
            elif c in "\"'":
                j = i + 1
                while j < len(line) and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                j = min(j + 1, len(line))
                out.append(c + " " * (j - i - 2) + (c if j - i >= 2 else ""))
                i = j
            else:
                out.append(c)
                i += 1
        masked.append("".join(out)[: len(line)].ljust(len(line)))
    return masked


SWAPS = [
    # (kind, pattern over the masked line, replacement for the matched text)
    ("comparison", r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)",
     {"<": ["<=", ">"], "<=": ["<", ">"], ">": [">=", "<"], ">=": [">", "<"],
      "==": ["!="], "!=": ["=="]}),
    ("arithmetic", r"(?<=\s)([-+*/%])(?=\s)",
     {"+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"], "%": ["/"]}),
    ("assignment", r"(?<=\s)(\+=|-=|\*=|/=)(?=\s)",
     {"+=": ["-=", "="], "-=": ["+=", "="], "*=": ["/="], "/=": ["*="]}),
    ("increment", r"(\+\+|--)", {"++": ["--"], "--": ["++"]}),
    ("logic", r"(&&|\|\|)", {"&&": ["||"], "||": ["&&"]}),
    ("boolean", r"\b(true|false)\b", {"true": ["false"], "false": ["true"]}),
    ("not", r"(!)(?!=)", {"!": [""]}),
]

INTEGER = re.compile(r"(?<![\w.])(\d+)(?![\w.])")
CONDITION = re.compile(r"\b(if|while)\s*\(")
RETURN = re.compile(r"^(\s*return\s+)(.+?)(;\s*)$")
DECLARATION = re.compile(
    r"^\s*((static|const|constexpr|inline|unsigned|struct|extern)\s+)*"
    r"[A-Za-z_][\w:]*(<[^;]*>)?[\s*&]+[A-Za-z_]\w*\s*(\[[^\]]*\]\s*)*(=|;|\{|\(|,)")
STATEMENT_START = re.compile(r"^\s*[A-Za-z_(*]")
NOT_DELETABLE = re.compile(r"^\s*(return\s|case\b|default\b|else\b|if\b|for\b|while\b|do\b|"
                           r"switch\b|public\b|private\b|namespace\b|using\b|typedef\b|template\b)")


class Mutant:
    def __init__(self, line, kind, before, after):
        self.line = line      # 1-based
        self.kind = kind
        self.before = before  # the original text of the changed lines
        self.after = after    # their mutated text


def matching_paren(text, open_at):
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def line_mutants(number, line, code):
    found = []

    def replace(start, end, new, kind):
        found.append(Mutant(number, kind, line, line[:start] + new + line[end:]))

    for kind, pattern, table in SWAPS:
        for m in re.finditer(pattern, code):
            for new in table[m.group(1)]:
                replace(m.start(1), m.end(1), new, kind)
    for m in INTEGER.finditer(code):
        value = int(m.group(1))
        for new in sorted({value + 1, value - 1} - {-1}):
            replace(m.start(1), m.end(1), str(new), "constant")
    for m in CONDITION.finditer(code):
        open_at = m.end() - 1
        close_at = matching_paren(code, open_at)
        if close_at > 0:
            inner = line[open_at + 1:close_at]
            replace(open_at + 1, close_at, "!(" + inner + ")", "negated condition")
    r = RETURN.match(code)
    if r and r.group(2).strip() not in ("0", "true", "false", "nullptr"):
        replace(r.start(2), r.end(2), "0", "returned constant")
    return found


def statement_end(codes, first):
    """The last line of the statement starting on line index `first`, or -1
    when it is not a plain statement ending in ';' within a few lines."""
    depth = 0
    for i in range(first, min(first + 6, len(codes))):
        code = codes[i]
        depth += code.count("(") - code.count(")") + code.count("{") - code.count("}")
        stripped = code.rstrip()
        if depth == 0 and stripped.endswith(";"):
            return i
        if depth < 0 or (depth == 0 and stripped.endswith(("{", "}"))):
            return -1
    return -1


def deletion_mutants(lines, codes):
    found = []
    previous = "{"
    for i, code in enumerate(codes):
        starts = previous in ";{}:)" and STATEMENT_START.match(code)
        if starts and not NOT_DELETABLE.match(code) and not DECLARATION.match(code):
            last = statement_end(codes, i)
            if last >= 0:
                before = "\n".join(lines[i:last + 1])
                indent = lines[i][: len(lines[i]) - len(lines[i].lstrip())]
                after = indent + ";" + "\n" * (last - i)
                found.append(Mutant(i + 1, "deleted statement", before, after))
        stripped = code.strip()
        if stripped:
            previous = stripped[-1]
    return found


def all_mutants(text):
    lines = text.split("\n")
    codes = code_mask(lines)
    found = []
    for i, (line, code) in enumerate(zip(lines, codes)):
        found.extend(line_mutants(i + 1, line, code))
    found.extend(deletion_mutants(lines, codes))
    found.sort(key=lambda m: m.line)
    return found


def apply(text, mutant):
    lines = text.split("\n")
    count = mutant.before.count("\n") + 1
    start = mutant.line - 1
    return "\n".join(lines[:start] + mutant.after.split("\n") + lines[start + count:])


# ------------------------------------------------------ the private copy

def sync_tree(source, copy):
    """Makes `copy` hold the files of `source` (without its build folders and
    history), rewriting only the files whose content differs so the copy's
    build stays incremental."""
    seen = set()
    for root, dirs, files in os.walk(source):
        rel_root = os.path.relpath(root, source)
        if rel_root == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED_TOP]
            files = [f for f in files if f not in SKIPPED_TOP]
        for name in files:
            rel = os.path.normpath(os.path.join(rel_root, name))
            seen.add(rel)
            src, dst = os.path.join(source, rel), os.path.join(copy, rel)
            with open(src, "rb") as f:
                content = f.read()
            try:
                with open(dst, "rb") as f:
                    if f.read() == content:
                        continue
            except FileNotFoundError:
                os.makedirs(os.path.dirname(dst), exist_ok=True)
            # A fresh modification time, so the build sees the change even
            # when the copy's objects are newer than the tree's file.
            with open(dst, "wb") as f:
                f.write(content)
            shutil.copymode(src, dst)
    for root, dirs, files in os.walk(copy):
        rel_root = os.path.relpath(root, copy)
        if rel_root == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED_TOP]
            files = [f for f in files if f not in SKIPPED_TOP and f != ".lock"]
        for name in files:
            rel = os.path.normpath(os.path.join(rel_root, name))
            if rel not in seen:
                os.remove(os.path.join(copy, rel))


def run(command, cwd, timeout=None, env=None):
    """Runs a command in its own process group; on a timeout the whole group
    is ended. Returns the exit code, or None after a timeout."""
    process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        return None


def build(copy, jobs, log=None):
    command = ["cmake", "--build", os.path.join(copy, "build"), "-j", str(jobs),
               "--target", "voltrunner_tests"]
    if log is None:
        return run(command, copy) == 0
    with open(log, "w") as out:
        return subprocess.call(command, cwd=copy, stdout=out, stderr=subprocess.STDOUT) == 0


class TestRunner:
    def __init__(self, copy, test_filter, scratch):
        self.binary = os.path.join(copy, "build", "tests", "voltrunner_tests")
        self.test_filter = test_filter
        self.scratch = scratch
        self.env = dict(os.environ)
        # A mutant must never wait on a dialog of a real display.
        self.env.pop("DISPLAY", None)

    def selects_any(self):
        listing = subprocess.run([self.binary, "--gtest_list_tests",
                                  "--gtest_filter=" + self.test_filter], cwd=self.scratch,
                                 env=self.env, capture_output=True, text=True).stdout
        return any(line.startswith("  ") for line in listing.splitlines())

    def passes(self, timeout):
        """True when the tests pass, False when they fail or crash, None when
        they outlive the timeout."""
        code = run([self.binary, "--gtest_filter=" + self.test_filter], self.scratch,
                   timeout, self.env)
        return None if code is None else code == 0


# ------------------------------------------------------------------ the run

def parse_lines(text):
    m = re.fullmatch(r"(\d+)-(\d+)", text or "")
    if not m:
        raise argparse.ArgumentTypeError("a line range is FIRST-LAST, e.g. 20-80")
    return int(m.group(1)), int(m.group(2))


def arguments():
    parser = argparse.ArgumentParser(
        description="Put small faults into a source file one at a time, rebuild the "
                    "headless tests in a private copy of the tree and list the faults "
                    "that left them green.")
    parser.add_argument("file", help="source file, relative to the tree or absolute inside it")
    parser.add_argument("--filter", default="*",
                        help="gtest filter for the tests to run (default: all); write "
                             "--filter=-Slow.* for a filter that starts with a minus")
    parser.add_argument("--lines", type=parse_lines, help="only lines FIRST-LAST")
    parser.add_argument("--limit", type=int, help="try at most this many mutants")
    parser.add_argument("--sample", type=int, help="try this many mutants chosen at random")
    parser.add_argument("--seed", type=int, help="seed of --sample (printed when not given)")
    parser.add_argument("--timeout", type=float,
                        help="seconds a mutant's test run may take before it counts as "
                             "a hang (default: three times the clean run, at least 20)")
    parser.add_argument("--tree", default=os.path.dirname(os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))), help="the tree to copy (default: this one)")
    parser.add_argument("--work", help="private copy and build folder, kept between runs "
                                       "(default: /tmp/vr-mutate-<file name>)")
    parser.add_argument("--jobs", type=int, default=2, help="parallel build jobs (default 2)")
    parser.add_argument("--list", action="store_true",
                        help="only list the mutants that would be tried; build nothing")
    return parser.parse_args()


def choose(mutants, options):
    if options.lines:
        first, last = options.lines
        mutants = [m for m in mutants if first <= m.line <= last]
    if options.sample is not None and options.sample < len(mutants):
        seed = options.seed if options.seed is not None else random.randrange(1 << 30)
        print("sample seed: %d" % seed, file=sys.stderr)
        mutants = sorted(random.Random(seed).sample(mutants, options.sample),
                         key=lambda m: m.line)
    if options.limit is not None:
        mutants = mutants[: options.limit]
    return mutants


def show(rel, mutant, out):
    print("%s:%d: %s" % (rel, mutant.line, mutant.kind), file=out)
    for text in mutant.before.split("\n"):
        print("  - " + text, file=out)
    for text in mutant.after.split("\n"):
        print("  + " + text, file=out)


def main():
    options = arguments()
    tree = os.path.realpath(options.tree)
    path = os.path.realpath(options.file if os.path.isabs(options.file)
                            else os.path.join(tree, options.file))
    if not os.path.isfile(path):
        path = os.path.realpath(options.file)
    rel = os.path.relpath(path, tree)
    if rel.startswith("..") or not os.path.isfile(path):
        sys.exit("mutate: %s is not a file in %s" % (options.file, tree))
    with open(path) as f:
        original = f.read()
    mutants = choose(all_mutants(original), options)
    if options.list:
        for m in mutants:
            show(rel, m, sys.stdout)
        return

    work = options.work or "/tmp/vr-mutate-" + re.sub(r"\W", "_", os.path.basename(rel))
    copy = os.path.realpath(work)
    if copy == tree or copy.startswith(tree + os.sep):
        sys.exit("mutate: the work folder must lie outside the tree")
    os.makedirs(copy, exist_ok=True)
    lock = open(os.path.join(copy, ".lock"), "w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except OSError:
        sys.exit("mutate: %s is in use by another run; pass --work DIR" % copy)

    print("copying %s to %s" % (tree, copy), file=sys.stderr)
    sync_tree(tree, copy)
    build_dir = os.path.join(copy, "build")
    if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
        print("configuring the private build", file=sys.stderr)
        if run(["cmake", "-S", copy, "-B", build_dir, "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
               copy) != 0:
            sys.exit("mutate: cmake could not configure %s" % copy)
    log = os.path.join(copy, "clean-build.log")
    print("building the clean tests (the first time takes minutes)", file=sys.stderr)
    if not build(copy, options.jobs, log):
        sys.exit("mutate: the unmutated tree does not build; see %s" % log)
    scratch = tempfile.mkdtemp(prefix="run-", dir=copy)
    tests = TestRunner(copy, options.filter, scratch)
    if not tests.selects_any():
        sys.exit("mutate: the filter %s selects no test" % options.filter)
    started = time.monotonic()
    if tests.passes(3600) is not True:
        sys.exit("mutate: the tests fail without any mutant (filter %s)" % options.filter)
    clean_time = time.monotonic() - started
    timeout = options.timeout or max(20.0, 3 * clean_time)

    target = os.path.join(copy, rel)
    # A run ended with SIGTERM still puts the file back in the copy.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit("mutate: stopped"))
    try:
        for m in mutants:
            with open(target, "w") as f:
                f.write(apply(original, m))
            if not build(copy, options.jobs):
                verdict = "does not compile, skipped"
            else:
                result = tests.passes(timeout)
                verdict = {True: "SURVIVED", False: "caught", None: "hangs, caught"}[result]
                if result:
                    # At once, so that a run cut short still lists its finds.
                    show(rel, m, sys.stdout)
                    sys.stdout.flush()
            print("%s:%d %s: %s" % (rel, m.line, m.kind, verdict), file=sys.stderr)
    finally:
        with open(target, "w") as f:
            f.write(original)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
