#!/usr/bin/env python3
"""Fails when docs/ or a README.md names a repository path that does not exist.

A path is a word that starts with one of the repository's top-level folders ("framework/hub/RunningManager.h"), or a
backticked path whose first folder exists beside the README or at the root ("`hub/RunningManager.h`"); a type may be
named by its file pair without the extension ("state/TimeUtils"). Patterns with
wildcards or placeholders are skipped, and so is build/ output.
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TOP = sorted(p.name for p in ROOT.iterdir() if p.is_dir() and not p.name.startswith(".") and p.name != "build")
WORD = re.compile(r"(?<![\w/.\-\"+])((?:%s)/[\w./+\-]*)" % "|".join(map(re.escape, TOP)))
TICKED = re.compile(r"`([\w.\-]+/[\w./\-]*)`")
SKIP = re.compile(r"[*{}<>]|\.\.\.")


def documents():
    listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard"], cwd=ROOT, capture_output=True,
                            text=True, check=True).stdout.split("\n")
    for name in listed:
        if name and (name.startswith("docs/") and name.endswith(".md") or name.endswith("README.md")):
            path = ROOT / name
            if path.exists():
                yield path


def exists(path):
    """A path, or a type named by its file pair without the extension ("state/TimeUtils")."""
    return path.exists() or (path.parent.is_dir() and any(path.parent.glob(path.name + ".*")))


def missing_in(doc):
    text = doc.read_text(encoding="utf-8")
    here = doc.parent
    found = []
    for line_no, line in enumerate(text.splitlines(), 1):
        candidates = [(m.group(1), False) for m in WORD.finditer(line)]
        candidates += [(m.group(1), True) for m in TICKED.finditer(line)]
        for token, ticked in candidates:
            token = token.rstrip(".,:;)")
            if not token or SKIP.search(token) or token.startswith("build/"):
                continue
            first = token.split("/")[0]
            if ticked and not ((here / first).is_dir() or (ROOT / first).is_dir()):
                continue  # a resource path, a URL part or a key, not a repository path
            if any(exists(base / token) for base in (ROOT, here)):
                continue
            found.append((line_no, token))
    return found


def main():
    failures = 0
    for doc in documents():
        for line_no, token in missing_in(doc):
            print(f"{doc.relative_to(ROOT)}:{line_no}: names {token}, which does not exist")
            failures += 1
    if failures:
        print(f"{failures} path(s) named in documents do not exist")
        return 1
    print("every path named in docs/ and the README files exists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
