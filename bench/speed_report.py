#!/usr/bin/env python3
"""Speed of the client, all in one run: the instructions a call per language, Italian and French
per verb against verbiste, and the French batch against the floor program.

  bench/speed_report.py [--build DIR] [--client DIR] [--rounds N] [--only PARTS]

  --build DIR    build folder of this tree (Release, with the sample dictionary; configured and
                 built here when it lacks the programs); default build/bench
  --client DIR   a folder with another zendal and libzendal.so to measure (say, of an older
                 revision); default the build's own
  --rounds N     interleaved rounds of the timed comparisons (default 5)
  --only PARTS   a comma-separated choice of languages, verbiste, floor (default all three)

Per language: callgrind counts the instructions of the client on a batch of the language's
sample verbs (data/sample_verbs.tsv) times every tense of its layout, once and twenty times
over; the difference over nineteen batches is the cost of a call with start-up taken out.

Against verbiste (Debian's package, installed here when missing: a speed reference only): the
CPU time of each program on its batch once and twenty times over, in interleaved rounds; the
difference over nineteen batches per verb, the median of the rounds. The client's batch is each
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


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def build(folder):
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
    """Instructions callgrind counts for the program on the input."""
    with open(stdin_path, "rb") as stdin:
        r = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", program], stdin=stdin,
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


def report_languages(zendal, work):
    languages = sample_languages()
    batches = {n: language_batch(zendal, n, verbs, work) for n, (_, verbs) in languages.items()}
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        jobs = {n: pool.submit(per_call, zendal, path, calls) for n, (path, calls) in batches.items()}
        cost = {n: job.result() for n, job in jobs.items()}
    median = statistics.median(cost.values())
    print(f"\nInstructions a call per language (callgrind, the sample verbs times every tense of the layout,"
          f" start-up out); median {median:,.0f}")
    print(f"{'language':<28} {'calls':>6} {'instr/call':>11} {'vs median':>10}")
    for n in sorted(cost, key=cost.get, reverse=True):
        flag = "  above 2x" if cost[n] > 2 * median else ""
        print(f"{n:>3} {languages[n][0]:<24} {batches[n][1]:>6} {cost[n]:>11,.0f} {cost[n] / median:>9.2f}x{flag}")
    print(f"target: no language above 2x the median ({sum(c > 2 * median for c in cost.values())} above now)")


def report_verbiste(client, build_dir, work, rounds):
    if shutil.which("french-conjugator") is None:
        print("installing verbiste (apt-get install verbiste), a speed reference only ...")
        run(["apt-get", "install", "-y", "verbiste"], stdout=subprocess.DEVNULL)
    print(f"\nPer verb against verbiste (CPU time, start-up out: the batch once and {REPEAT} times over;"
          f" medians of {rounds} interleaved rounds)")
    print(f"{'language':<10} {'verbs':>6} {'calls':>7} {'zendal us/verb':>15} {'verbiste us/verb':>17} {'ratio':>7} {'target':>7}")
    for lang, code, target in ((4, "it", 0.5), (3, "fr", 0.4)):
        folder = os.path.join(work, code)
        os.makedirs(folder, exist_ok=True)
        infinitives = os.path.join(folder, "infinitives.txt")
        with open(infinitives, "w") as f:
            run(["french-conjugator", f"--lang={code}", "--all-infinitives"], stdout=f)
        verbdb, batch = os.path.join(folder, "verb.db.src"), os.path.join(folder, "batch.txt")
        run([os.path.join(build_dir, "bench", "reference_batch"), infinitives, verbdb, batch, str(lang)],
            stdout=subprocess.DEVNULL)
        zendal = install(client, os.path.join(folder, "client"), verbdb)
        with open(infinitives) as f:
            verbs = sum(1 for line in f if line.strip())
        with open(batch) as f:
            calls = sum(1 for _ in f)
        programs = {
            "zendal": ([zendal], batch, repeat_file(batch, REPEAT)),
            "verbiste": (["french-conjugator", f"--lang={code}"], infinitives, repeat_file(infinitives, REPEAT)),
        }
        per_verb = {name: [] for name in programs}
        for _ in range(rounds):  # the programs take turns, so that a slow moment hits both
            for name, (args, once, many) in programs.items():
                t1 = cpu_seconds(args, once)
                tn = cpu_seconds(args, many)
                per_verb[name].append((tn - t1) / ((REPEAT - 1) * verbs))
        z, v = statistics.median(per_verb["zendal"]), statistics.median(per_verb["verbiste"])
        name = "Italian" if lang == 4 else "French"
        print(f"{name:<10} {verbs:>6} {calls:>7} {z * 1e6:>15.2f} {v * 1e6:>17.2f} {z / v:>6.2f}x {target:>6.2f}x")


def report_floor(client, build_dir, work):
    folder = os.path.join(work, "fr")
    if not os.path.exists(os.path.join(folder, "batch.txt")):
        os.makedirs(folder, exist_ok=True)
        infinitives = os.path.join(folder, "infinitives.txt")
        with open(infinitives, "w") as f:
            run(["french-conjugator", "--lang=fr", "--all-infinitives"], stdout=f)
        run([os.path.join(build_dir, "bench", "reference_batch"), infinitives, os.path.join(folder, "verb.db.src"),
             os.path.join(folder, "batch.txt"), "3"], stdout=subprocess.DEVNULL)
    batch = os.path.join(folder, "batch.txt")
    zendal = install(client, os.path.join(folder, "floor-client"), os.path.join(folder, "verb.db.src"))
    floor = os.path.join(work, "floor")
    run(["cc", "-O2", "-o", floor, os.path.join(HERE, "bench", "floor.c")])
    twice = repeat_file(batch, 2)
    with open(batch) as f:
        lines = sum(1 for _ in f)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        counts = {(p, b): pool.submit(instructions, p, b) for p in (zendal, floor) for b in (batch, twice)}
        counts = {k: v.result() for k, v in counts.items()}
    z = (counts[zendal, twice] - counts[zendal, batch]) / lines
    f = (counts[floor, twice] - counts[floor, batch]) / lines
    print(f"\nThe French batch against the floor program (callgrind, {lines} lines, start-up out)")
    print(f"zendal {z:,.0f} instructions a line, floor {f:,.0f}: {z / f:.2f}x (target at most 5x);"
          f" with start-up, the batch once: {counts[zendal, batch] / counts[floor, batch]:.2f}x")
    rss = subprocess.run(["/usr/bin/time", "-f", "%M", zendal], stdin=open(batch, "rb"), stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True).stderr.strip().splitlines()
    if rss:
        print(f"zendal peak resident size on the French batch: {rss[-1]} KiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(HERE, "build", "bench"))
    parser.add_argument("--client")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--only", default="languages,verbiste,floor")
    args = parser.parse_args()
    parts = set(args.only.split(","))
    build_dir = os.path.abspath(args.build)
    if not all(os.path.exists(os.path.join(build_dir, p)) for p in ("cli/zendal", "cli/verb.db", "bench/reference_batch")):
        print(f"building {build_dir} ...")
        build(build_dir)
    client = os.path.abspath(args.client) if args.client else os.path.join(build_dir, "cli")
    with tempfile.TemporaryDirectory(prefix="zendal-speed.") as work:
        print(f"client: {client}")
        if "languages" in parts:
            zendal = install(client, os.path.join(work, "sample"), os.path.join(build_dir, "cli", "verb.db"))
            report_languages(zendal, work)
        if "verbiste" in parts:
            report_verbiste(client, build_dir, work, args.rounds)
        if "floor" in parts:
            report_floor(client, build_dir, work)


if __name__ == "__main__":
    main()
