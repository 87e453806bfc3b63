#!/usr/bin/env python3
"""Prints the committer time (seconds since the epoch) of the commit checked out in a folder,
read from its .git without git itself, so that a build dates its files by the commit whether or
not git is installed. Exits 1 where the folder is no clone, 2 where the clone cannot be read."""
import mmap
import pathlib
import re
import sys
import zlib

OBJ_COMMIT, OBJ_OFS_DELTA, OBJ_REF_DELTA = 1, 6, 7


class Unreadable(Exception):
    pass


def git_dirs(start):
    """The clone's own git folder and the one it shares objects and refs with (a worktree's)."""
    for folder in [start, *start.parents]:
        dot = folder / ".git"
        if dot.is_dir():
            gitdir = dot
        elif dot.is_file():
            line = dot.read_text(encoding="utf-8").strip()
            if not line.startswith("gitdir:"):
                raise Unreadable(f"{dot}: no gitdir line")
            gitdir = (folder / line[len("gitdir:"):].strip()).resolve()
        else:
            continue
        common = gitdir
        if (gitdir / "commondir").is_file():
            common = (gitdir / (gitdir / "commondir").read_text(encoding="utf-8").strip()).resolve()
        return gitdir, common
    return None


def resolve_ref(gitdir, common, name):
    for _ in range(10):
        if re.fullmatch(r"[0-9a-f]{40}", name):
            return name
        if not name.startswith("ref:") and name != "HEAD":
            raise Unreadable(f"not a ref: {name}")
        ref = name[len("ref:"):].strip() if name.startswith("ref:") else name
        for base in (gitdir, common):
            path = base / ref
            if path.is_file():
                name = path.read_text(encoding="utf-8").strip()
                break
        else:
            packed = common / "packed-refs"
            found = None
            if packed.is_file():
                for line in packed.read_text(encoding="utf-8").splitlines():
                    parts = line.split(" ")
                    if len(parts) == 2 and parts[1] == ref:
                        found = parts[0]
            if found is None:
                raise Unreadable(f"ref {ref} not found")
            name = found
    raise Unreadable("refs point at each other")


def varint_size(data, at):
    """The size header of a pack entry: its type and the size of what it inflates to."""
    byte = data[at]
    kind, size, shift = (byte >> 4) & 7, byte & 15, 4
    at += 1
    while byte & 0x80:
        byte = data[at]
        size |= (byte & 0x7F) << shift
        shift += 7
        at += 1
    return kind, size, at


def delta_varint(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def apply_delta(base, delta):
    size, at = delta_varint(delta, 0)
    if size != len(base):
        raise Unreadable("delta base of the wrong size")
    size, at = delta_varint(delta, at)
    out = bytearray()
    while at < len(delta):
        op = delta[at]
        at += 1
        if op & 0x80:
            offset = length = 0
            for i in range(4):
                if op & (1 << i):
                    offset |= delta[at] << (8 * i)
                    at += 1
            for i in range(3):
                if op & (1 << (4 + i)):
                    length |= delta[at] << (8 * i)
                    at += 1
            out += base[offset:offset + (length or 0x10000)]
        elif op:
            out += delta[at:at + op]
            at += op
        else:
            raise Unreadable("delta with a zero opcode")
    if len(out) != size:
        raise Unreadable("delta result of the wrong size")
    return bytes(out)


def inflate(data, at):
    """The zlib stream that starts at data[at], read a piece at a time."""
    stream, out = zlib.decompressobj(), bytearray()
    while not stream.eof:
        piece = data[at:at + 65536]
        if not piece:
            raise Unreadable("truncated pack entry")
        out += stream.decompress(piece)
        at += len(piece)
    return bytes(out)


class Packs:
    def __init__(self, objects):
        self.objects = objects
        self.packs = []
        for idx in sorted((objects / "pack").glob("*.idx")):
            data = idx.read_bytes()
            if data[:8] != b"\377tOc\0\0\0\2":
                raise Unreadable(f"{idx}: not a version 2 index")
            self.packs.append((data, idx.with_suffix(".pack")))
        self.pack_bytes = {}

    def find(self, sha):
        raw = bytes.fromhex(sha)
        for data, pack in self.packs:
            fanout = 8
            count = int.from_bytes(data[fanout + 255 * 4:fanout + 256 * 4], "big")
            low = int.from_bytes(data[fanout + (raw[0] - 1) * 4:fanout + raw[0] * 4], "big") if raw[0] else 0
            high = int.from_bytes(data[fanout + raw[0] * 4:fanout + (raw[0] + 1) * 4], "big")
            shas = fanout + 256 * 4
            while low < high:
                mid = (low + high) // 2
                here = data[shas + mid * 20:shas + mid * 20 + 20]
                if here == raw:
                    offsets = shas + count * 20 + count * 4
                    offset = int.from_bytes(data[offsets + mid * 4:offsets + mid * 4 + 4], "big")
                    if offset & 0x80000000:
                        large = offsets + count * 4 + (offset & 0x7FFFFFFF) * 8
                        offset = int.from_bytes(data[large:large + 8], "big")
                    return pack, offset
                if here < raw:
                    low = mid + 1
                else:
                    high = mid
        return None

    def entry(self, pack, offset):
        if pack not in self.pack_bytes:
            with open(pack, "rb") as file:
                self.pack_bytes[pack] = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        data = self.pack_bytes[pack]
        kind, _, at = varint_size(data, offset)
        if kind == OBJ_OFS_DELTA:
            byte = data[at]
            back = byte & 0x7F
            at += 1
            while byte & 0x80:
                byte = data[at]
                back = ((back + 1) << 7) | (byte & 0x7F)
                at += 1
            base_kind, base = self.entry(pack, offset - back)
            return base_kind, apply_delta(base, inflate(data, at))
        if kind == OBJ_REF_DELTA:
            base_kind, base = read_object(self, data[at:at + 20].hex())
            return base_kind, apply_delta(base, inflate(data, at + 20))
        return kind, inflate(data, at)


def read_object(packs, sha):
    loose = packs.objects / sha[:2] / sha[2:]
    if loose.is_file():
        data = zlib.decompress(loose.read_bytes())
        header, _, body = data.partition(b"\0")
        kinds = {b"commit": OBJ_COMMIT, b"tree": 2, b"blob": 3, b"tag": 4}
        return kinds.get(header.split(b" ")[0], 0), body
    where = packs.find(sha)
    if where is None:
        raise Unreadable(f"object {sha} not found")
    return packs.entry(*where)


def commit_time(folder):
    dirs = git_dirs(pathlib.Path(folder).resolve())
    if dirs is None:
        return None
    gitdir, common = dirs
    sha = resolve_ref(gitdir, common, "HEAD")
    kind, body = read_object(Packs(common / "objects"), sha)
    if kind != OBJ_COMMIT:
        raise Unreadable(f"HEAD {sha} is no commit")
    for line in body.split(b"\n"):
        if not line:
            break
        match = re.fullmatch(rb"committer .* (\d+) [+-]\d{4}", line)
        if match:
            return int(match.group(1))
    raise Unreadable(f"commit {sha} has no committer line")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    try:
        when = commit_time(folder)
    except (Unreadable, OSError, zlib.error, IndexError) as error:
        print(f"commit_time: {error}", file=sys.stderr)
        return 2
    if when is None:
        return 1
    print(when)
    return 0


if __name__ == "__main__":
    sys.exit(main())
