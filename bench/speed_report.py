#!/usr/bin/env python3
"""Speed of the client, all in one run: the instructions a call per language, Italian and French
per verb against verbiste, and the French batch against the floor program.

  bench/speed_report.py [--build DIR] [--client DIR] [--baseline DIR] [--rounds N] [--only PARTS]

  --build DIR    build folder of this tree (Release, with the sample dictionary; configured here
                 when new, and always brought up to date first); default build/bench
  --client DIR   a folder with another zendal and libzendal.so to measure (say, of an older
                 revision); default the build's own
  --baseline DIR a folder with another zendal and libzendal.so measured in the same run beside
                 the client, for a change's before and after
  --rounds N     interleaved rounds of the timed comparisons (default 5)
  --only PARTS   a comma-separated choice of languages, verbiste, floor (default all three)

Per language: callgrind counts the instructions of the client on a batch of the language's
sample verbs (data/sample_verbs.tsv) times every tense of its layout, once and twenty times
over; the difference over nineteen batches is the cost of a call with start-up taken out.

Against verbiste (Debian's package, installed here when missing: a speed reference only): the
CPU time of each program on its batch once and at least twenty times over (so that the long run
holds 100,000 verbs), in interleaved rounds; the difference over the added batches per verb, the
median of the rounds. CPU time moves with the machine's load, so callgrind's instructions per
verb (the batch once and twice over) stand beside it. The client's batch is each
verb times the simple tenses and nominal forms; verbiste conjugates every tense of each verb.

The floor: callgrind's instructions a line of the client's French batch and of a small C program
(bench/floor.c) that reads the same lines and writes a fixed answer per line, start-up taken out
(the batch once and twice over).
"""
import argparse
import concurrent.futures
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPEAT = 20  # batches of the long runs
LONG_RUN_VERBS = 100_000  # a long run against verbiste holds at least these many verbs (CPU time is coarse)


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def build(folder):
    """Brings the build folder's programs up to date with the tree (configured first when new), so
    that a report never measures an older build."""
    if not os.path.exists(os.path.join(folder, "CMakeCache.txt")):
        run(["cmake", "-S", HERE, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release", "-DZENDAL_SANITIZE=OFF",
             "-DZENDAL_SAMPLE_DB=ON"], stdout=subprocess.DEVNULL)
    run(["cmake", "--build", folder, "-j6", "--target", "zendal", "zendal_shared", "reference_batch", "sample_verbdb"],
        stdout=subprocess.DEVNULL)


def install(client, folder, verbdb):
    """A copy of the client in folder, with the dictionary verbdb (None for none)."""
    os.makedirs(folder, exist_ok=True)
    for name in ("zendal", "libzendal.so"):
        shutil.copy(os.path.join(client, name), folder)
    if verbdb:
        shutil.copy(verbdb, os.path.join(folder, "verb.db"))
    return os.path.join(folder, "zendal")


def repeat_file(path, times):
    """A file holding path's text times over."""
    out = f"{path}.x{times}"
    with open(path, "rb") as f:
        text = f.read()
    with open(out, "wb") as f:
        f.write(text * times)
    return out


def instructions(program, stdin_path):
    """Instructions callgrind counts for the program (a path, or a list of it and its arguments) on the input."""
    args = [program] if isinstance(program, str) else list(program)
    with open(stdin_path, "rb") as stdin:
        r = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + args, stdin=stdin,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    m = re.search(r"Collected : (\d+)", r.stderr)
    if not m:
        sys.exit(f"no instruction count from callgrind for {program}:\n{r.stderr}")
    return int(m.group(1))


def cpu_seconds(program_args, stdin_path):
    """User and system CPU time of one run of the program on the input."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(stdin_path, "rb") as stdin:
        subprocess.run(program_args, stdin=stdin, stdout=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def sample_languages():
    """The languages of the sample table: {number: (name, [verbs])}."""
    languages = {}
    with open(os.path.join(HERE, "data", "sample_verbs.tsv"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if not fields[0] or fields[0].startswith("#"):
                continue
            if fields[0] == "name":
                languages.setdefault(int(fields[1]), [fields[2], []])[0] = fields[2]
            else:
                languages.setdefault(int(fields[0]), ["", []])[1].append(fields[1])
    return {n: (v[0], v[1]) for n, v in languages.items() if v[1]}


def language_batch(zendal, number, verbs, folder):
    """The batch file of the language (every sample verb times every tense of its layout)."""
    layout = run([zendal, "GetTenseNames", str(number)], capture_output=True, text=True).stdout
    tenses = [t for group in re.findall(r"\(([^)]*)\)", layout) for t in group.split("|") if t]
    path = os.path.join(folder, f"lang{number}.txt")
    with open(path, "w", encoding="utf-8") as f:
        for verb in verbs:
            for tense in tenses:
                f.write(f'GetInflectionW "{verb}" {number} {tense} 0\n')
    return path, len(verbs) * len(tenses)


def per_call(zendal, batch, calls):
    """Instructions a call of the batch, start-up taken out."""
    once = instructions(zendal, batch)
    many = instructions(zendal, repeat_file(batch, REPEAT))
    return (many - once) / ((REPEAT - 1) * calls)


def report_languages(clients, build_dir, work):
    """The table for each client ({name: client folder}), the first one's order."""
    languages = sample_languages()
    cost = {}
    for name, client in clients.items():
        zendal = install(client, os.path.join(work, "sample-" + name), os.path.join(build_dir, "cli", "verb.db"))
        batches = {n: language_batch(zendal, n, verbs, work) for n, (_, verbs) in languages.items()}
        with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
            jobs = {n: pool.submit(per_call, zendal, path, calls) for n, (path, calls) in batches.items()}
            cost[name] = {n: job.result() for n, job in jobs.items()}
    median = {name: statistics.median(c.values()) for name, c in cost.items()}
    first = next(iter(clients))
    print("\nInstructions a call per language (callgrind, the sample verbs times every tense of the layout,"
          " start-up out); median " + ", ".join(f"{name} {m:,.0f}" for name, m in median.items()))
    print(f"{'language':<28} {'calls':>6}" + "".join(f" {name + ' instr':>16} {'vs median':>9}" for name in clients))
    for n in sorted(cost[first], key=cost[first].get, reverse=True):
        row = f"{n:>3} {languages[n][0]:<24} {batches[n][1]:>6}"
        for name in clients:
            row += f" {cost[name][n]:>16,.0f} {cost[name][n] / median[name]:>8.2f}x"
        flag = "  above 2x" if cost[first][n] > 2 * median[first] else ""
        print(row + flag)
    above = sum(c > 2 * median[first] for c in cost[first].values())
    print(f"target: no language above 2x the median, the median no higher than before ({above} above now)")


def report_verbiste(clients, build_dir, work, rounds):
    if shutil.which("french-conjugator") is None:
        print("installing verbiste (apt-get install verbiste), a speed reference only ...")
        run(["apt-get", "install", "-y", "verbiste"], stdout=subprocess.DEVNULL)
    print(f"\nPer verb against verbiste, start-up out: CPU time of the batch once and at least {REPEAT} times over"
          f" (medians of {rounds} interleaved rounds), and callgrind's instructions of the batch once and twice over")
    print(f"{'language':<21} {'verbs':>6} {'calls':>7} {'zendal us/verb':>15} {'verbiste us/verb':>17} {'ratio':>7}"
          f" {'zendal instr/verb':>18} {'verbiste instr/verb':>20} {'ratio':>7} {'target':>7}")
    for lang, code, target in ((4, "it", 0.5), (3, "fr", 0.4)):
        folder = os.path.join(work, code)
        os.makedirs(folder, exist_ok=True)
        infinitives = os.path.join(folder, "infinitives.txt")
        with open(infinitives, "w") as f:
            run(["french-conjugator", f"--lang={code}", "--all-infinitives"], stdout=f)
        verbdb, batch = os.path.join(folder, "verb.db.src"), os.path.join(folder, "batch.txt")
        run([os.path.join(build_dir, "bench", "reference_batch"), infinitives, verbdb, batch, str(lang)],
            stdout=subprocess.DEVNULL)
        with open(infinitives) as f:
            verbs = sum(1 for line in f if line.strip())
        with open(batch) as f:
            calls = sum(1 for _ in f)
        repeat = max(REPEAT, -(-LONG_RUN_VERBS // verbs))
        many = repeat_file(batch, repeat)
        programs = {name: ([install(client, os.path.join(folder, name), verbdb)], batch, many)
                    for name, client in clients.items()}
        programs["verbiste"] = (["french-conjugator", f"--lang={code}"], infinitives, repeat_file(infinitives, repeat))
        per_verb = {name: [] for name in programs}
        for _ in range(rounds):  # the programs take turns, so that a slow moment hits both
            for name, (args, once, many) in programs.items():
                t1 = cpu_seconds(args, once)
                tn = cpu_seconds(args, many)
                per_verb[name].append((tn - t1) / ((repeat - 1) * verbs))
        with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
            jobs = {(name, n): pool.submit(instructions, args, once if n == 1 else repeat_file(once, 2))
                    for name, (args, once, _) in programs.items() for n in (1, 2)}
            counts = {k: job.result() for k, job in jobs.items()}
        instr = {name: (counts[name, 2] - counts[name, 1]) / verbs for name in programs}
        v = statistics.median(per_verb["verbiste"])
        for name in clients:
            z = statistics.median(per_verb[name])
            label = ("Italian" if lang == 4 else "French") + ("" if name == "zendal" else f" ({name})")
            print(f"{label:<21} {verbs:>6} {calls:>7} {z * 1e6:>15.2f} {v * 1e6:>17.2f} {z / v:>6.2f}x"
                  f" {instr[name]:>18,.0f} {instr['verbiste']:>20,.0f} {instr[name] / instr['verbiste']:>6.2f}x"
                  f" {target:>6.2f}x")


def report_floor(clients, build_dir, work):
    folder = os.path.join(work, "fr")
    if not os.path.exists(os.path.join(folder, "batch.txt")):
        os.makedirs(folder, exist_ok=True)
        infinitives = os.path.join(folder, "infinitives.txt")
        with open(infinitives, "w") as f:
            run(["french-conjugator", "--lang=fr", "--all-infinitives"], stdout=f)
        run([os.path.join(build_dir, "bench", "reference_batch"), infinitives, os.path.join(folder, "verb.db.src"),
             os.path.join(folder, "batch.txt"), "3"], stdout=subprocess.DEVNULL)
    batch = os.path.join(folder, "batch.txt")
    programs = {name: install(client, os.path.join(folder, "floor-" + name), os.path.join(folder, "verb.db.src"))
                for name, client in clients.items()}
    floor = os.path.join(work, "floor")
    run(["cc", "-O2", "-o", floor, os.path.join(HERE, "bench", "floor.c")])
    programs["floor"] = floor
    twice = repeat_file(batch, 2)
    with open(batch) as f:
        lines = sum(1 for _ in f)
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        jobs = {(p, b): pool.submit(instructions, program, b) for p, program in programs.items() for b in (batch, twice)}
        counts = {k: job.result() for k, job in jobs.items()}
    per_line = {p: (counts[p, twice] - counts[p, batch]) / lines for p in programs}
    print(f"\nThe French batch against the floor program (callgrind, {lines} lines, start-up out;"
          f" floor {per_line['floor']:,.0f} instructions a line)")
    for name in clients:
        print(f"{name}: {per_line[name]:,.0f} instructions a line, {per_line[name] / per_line['floor']:.2f}x the floor"
              f" (target at most 5x); with start-up, the batch once: {counts[name, batch] / counts['floor', batch]:.2f}x")
        with open(batch, "rb") as stdin:
            rss = subprocess.run(["/usr/bin/time", "-f", "%M", programs[name]], stdin=stdin, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True).stderr.strip().splitlines()
        if rss:
            print(f"{name}: peak resident size on the French batch {rss[-1]} KiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(HERE, "build", "bench"))
    parser.add_argument("--client")
    parser.add_argument("--baseline")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--only", default="languages,verbiste,floor")
    args = parser.parse_args()
    parts = set(args.only.split(","))
    build_dir = os.path.abspath(args.build)
    print(f"building {build_dir} ...")
    build(build_dir)
    clients = {"zendal": os.path.abspath(args.client) if args.client else os.path.join(build_dir, "cli")}
    if args.baseline:
        clients["baseline"] = os.path.abspath(args.baseline)
    with tempfile.TemporaryDirectory(prefix="zendal-speed.") as work:
        for name, client in clients.items():
            print(f"{name}: {client}")
        if "languages" in parts:
            report_languages(clients, build_dir, work)
        if "verbiste" in parts:
            report_verbiste(clients, build_dir, work, args.rounds)
        if "floor" in parts:
            report_floor(clients, build_dir, work)


if __name__ == "__main__":
    main()
