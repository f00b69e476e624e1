#!/usr/bin/env python3
"""The asset generator writes the same bytes on every run, whatever the
number of threads: two runs into fresh folders, every file compared.

    reproducible_test.py ASSETGEN SOURCE_DIR SOUNDS_DIR

(the sounds are soundgen's, made once; this holds the pictures and the rest)
"""
import filecmp
import os
import subprocess
import sys
import tempfile


def generate(assetgen, source, sounds, out, jobs):
    subprocess.run([assetgen, "--source", source, "--sounds", sounds, "--assets", os.path.join(out, "assets"),
                    "--pack", os.path.join(out, "pack", "Prison2"), "--zip", os.path.join(out, "pack", "Prison2.zip"),
                    "--svg", os.path.join(out, "svg"), "--jobs", str(jobs)], check=True, stdout=subprocess.DEVNULL)


def files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def main():
    assetgen, source, sounds = sys.argv[1], sys.argv[2], sys.argv[3]
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
        generate(assetgen, source, sounds, first, 2)
        generate(assetgen, source, sounds, second, 5)
        a, b = files(first), files(second)
        if a != b:
            print("the runs wrote different files:", sorted(a ^ b)[:10])
            return 1
        different = [f for f in sorted(a) if not filecmp.cmp(os.path.join(first, f), os.path.join(second, f), shallow=False)]
        if different:
            print(f"{len(different)} files differ between runs, e.g.", different[:10])
            return 1
        print(f"{len(a)} files, the same bytes in both runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
