#!/usr/bin/env python3
"""tools/commit_time.py against git itself: the committer time of HEAD in clones whose commit is
a loose object, in a pack whole or as a delta, behind packed refs, a detached HEAD and a .git
file that points elsewhere; nothing for a folder outside any clone."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import commit_time  # noqa: E402

ENV = dict(os.environ, GIT_AUTHOR_NAME="a", GIT_AUTHOR_EMAIL="a@b", GIT_COMMITTER_NAME="c",
           GIT_COMMITTER_EMAIL="c@d", GIT_CONFIG_GLOBAL="/dev/null", GIT_CONFIG_SYSTEM="/dev/null")


def git(repo, *args):
    return subprocess.run(["git", "-C", str(repo), *args], env=ENV, check=True,
                          capture_output=True, text=True).stdout.strip()


def make_repo(root, commits):
    repo = root / "repo"
    repo.mkdir()
    git(repo, "init", "-q", "-b", "main")
    # Long messages alike but for a line, so that a repack stores commits as deltas of each other.
    body = "".join(f"line {i} of a long message that repeats\n" for i in range(200))
    for n in range(commits):
        (repo / "f.txt").write_text(f"{n}\n")
        git(repo, "add", "f.txt")
        when = f"{1700000000 + n * 86400} +0300"
        subprocess.run(["git", "-C", str(repo), "commit", "-q", "-F", "-"], input=f"commit {n}\n\n{body}",
                       env=dict(ENV, GIT_AUTHOR_DATE="@1600000000 +0000", GIT_COMMITTER_DATE=f"@{when}"),
                       check=True, text=True)
    return repo


def delta_commits(repo):
    """The commits a pack stores as deltas (verify-pack names their depth and base)."""
    found = []
    for idx in (repo / ".git/objects/pack").glob("*.idx"):
        for line in git(repo, "verify-pack", "-v", str(idx)).splitlines():
            fields = line.split()
            if len(fields) >= 7 and fields[1] == "commit":
                found.append(fields[0])
    return found


def loose(repo):
    return repo


def packed(repo):
    git(repo, "gc", "-q", "--prune=now")
    assert not list((repo / ".git/objects").glob("??/*")), "objects left loose"
    return repo


def packed_as_delta(repo):
    git(repo, "repack", "-adfq", "--window=50", "--depth=50")
    git(repo, "prune-packed")
    git(repo, "pack-refs", "--all")
    deltas = delta_commits(repo)
    assert deltas, "no commit stored as a delta"
    # HEAD on the commit stored deepest in its chain of deltas, on a branch of its own.
    git(repo, "branch", "deep", deltas[-1])
    git(repo, "pack-refs", "--all")
    (repo / ".git/HEAD").write_text("ref: refs/heads/deep\n")
    return repo


def detached(repo):
    git(repo, "checkout", "-q", "--detach", "HEAD~1")
    git(repo, "gc", "-q", "--prune=now")
    return repo


def gitdir_file(repo):
    # A folder whose .git is a file naming its own git folder, which shares objects and refs with
    # the clone through commondir, as a linked working tree's does.
    other = repo.parent / "linked"
    git(repo, "branch", "side", "HEAD~2")
    git(repo, "gc", "-q", "--prune=now")
    own = repo / ".git/worktrees/linked"
    own.mkdir(parents=True)
    (own / "HEAD").write_text("ref: refs/heads/side\n")
    (own / "commondir").write_text("../..\n")
    other.mkdir()
    (other / ".git").write_text(f"gitdir: {own}\n")
    (other / "sub").mkdir()
    return other / "sub", git(repo, "log", "-1", "--format=%ct", "side")


CASES = [("loose object", loose), ("pack", packed), ("pack, delta, packed refs", packed_as_delta),
         ("detached HEAD", detached), (".git file with commondir", gitdir_file)]


def main():
    failed = 0
    for name, arrange in CASES:
        with tempfile.TemporaryDirectory() as tmp:
            repo = make_repo(pathlib.Path(tmp), 8)
            got = arrange(repo)
            folder, want = got if isinstance(got, tuple) else (got, git(got, "log", "-1", "--format=%ct"))
            have = commit_time.commit_time(folder)
            if str(have) != want:
                print(f"FAIL {name}: {have}, git says {want}")
                failed = 1
    with tempfile.TemporaryDirectory() as tmp:
        if commit_time.commit_time(pathlib.Path(tmp)) is not None:
            print("FAIL a folder outside any clone has a commit time")
            failed = 1
    # Without git on the path, as a build on a machine without git runs it.
    with tempfile.TemporaryDirectory() as tmp:
        repo = packed_as_delta(make_repo(pathlib.Path(tmp), 3))
        tool = pathlib.Path(commit_time.__file__)
        run = subprocess.run([sys.executable, str(tool), str(repo)], env={"PATH": str(pathlib.Path(tmp) / "none")},
                             capture_output=True, text=True)
        if run.returncode != 0 or run.stdout.strip() != git(repo, "log", "-1", "--format=%ct"):
            print(f"FAIL without git on the path: {run.returncode} {run.stdout!r} {run.stderr!r}")
            failed = 1
    return failed


if __name__ == "__main__":
    if shutil.which("git") is None:
        print("git is needed to check against: skipped")
        sys.exit(77)
    sys.exit(main())
