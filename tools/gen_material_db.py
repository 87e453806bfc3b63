#!/usr/bin/env python3
"""Writes the material database files, one per language, from the source table in material_db/.

The numbers and designations come from material_db/materials.py and are the same in every file;
the texts (common names, tags, notes, weldability, machinability, temperature class) come from
the vocabulary files in the file's language.

    gen_material_db.py assets/materials
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "material_db"))

from vocab_short import LANGS, V  # noqa: E402
import vocab_cond  # noqa: E402,F401
import vocab_tags  # noqa: E402,F401
import vocab_names  # noqa: E402,F401
import vocab_notes1  # noqa: E402,F401
import vocab_notes2  # noqa: E402,F401
import vocab_notes3  # noqa: E402,F401
from materials import M  # noqa: E402

FAMILIES = ["carbonSteel", "alloySteel", "toolSteel", "stainless", "castIron", "aluminum", "copperAlloy",
            "nickelAlloy", "titanium", "polymer", "composite", "zinc", "refractory", "precious", "nonMetal"]


def punct(lang):
    if lang == "zh":
        return dict(list="、", semi="；", colon="：", open="（", close="）")
    if lang == "ar":
        return dict(list="، ", semi="؛ ", colon=": ", open=" (", close=")")
    if lang == "fr":
        return dict(list=", ", semi=" ; ", colon=" : ", open=" (", close=")")
    return dict(list=", ", semi="; ", colon=": ", open=" (", close=")")


def text(key, lang):
    if key not in V:
        raise SystemExit("missing text: " + key)
    return V[key][lang]


def name_of(m, lang):
    return re.sub(r"\{(cn_\w+)\}", lambda g: text(g.group(1), lang), m["name"])


def note(spec, lang):
    if isinstance(spec, str):
        return text(spec, lang)
    key, arg = spec
    if key == "cond" and arg.startswith("c_"):
        arg = text(arg, lang)
    return text("n_" + key, lang).replace("{0}", arg)


def record(m, lang):
    p = punct(lang)
    aliases = list(m["aliases"])
    for key in m["cn"]:
        for alias in (text(key, lang), text(key, "en")):
            if alias not in aliases:
                aliases.append(alias)
    tags = [text(t, lang) for t in m["tags"]]
    notes = [text("n_uses", lang).replace("{0}", p["list"].join(tags))]
    notes += [note(n, lang) for n in m["notes"]]
    level, filler = m["weld"]
    weld = text(level, lang)
    if filler:
        weld += p["semi"] + text("filler", lang) + p["colon"] + filler
    level, remark = m["mach"]
    mach = text(level, lang)
    if remark:
        mach += p["open"] + text(remark, lang) + p["close"]
    cls, span = m["temp"]
    temp = text(cls, lang) + p["open"] + span + p["close"]
    out = {
        "id": m["id"],
        "name": name_of(m, lang),
        "family": m["family"],
        "aliases": aliases,
        "standards": m["std"],
        "density_g_cm3": m["rho"],
    }
    if m["ys"] is not None:
        out["yield_mpa"] = m["ys"]
    if m["uts"] is not None:
        out["tensile_mpa"] = m["uts"]
    out.update({
        "magnetic": m["mag"],
        "weldability": weld,
        "machinability": mach,
        "temp_class": temp,
        "tags": tags,
        "notes": notes,
    })
    return out


def check():
    ids = [m["id"] for m in M]
    assert len(ids) == len(set(ids)), "duplicate id"
    for m in M:
        assert m["family"] in FAMILIES, m["id"]
        assert m["rho"] > 0, m["id"]
        if m["ys"] is not None and m["uts"] is not None:
            assert m["ys"] <= m["uts"], m["id"]
        for k, v in m["std"].items():
            assert k == k.upper() and v and all(s.strip() == s and s for s in v), m["id"]
    for fam in FAMILIES:
        assert any(m["family"] == fam for m in M), fam
    for key, texts in V.items():
        for lang in LANGS:
            t = texts[lang]
            assert t and t.strip() == t, (key, lang)
            assert t.count("{0}") == (1 if key.startswith("n_") else 0), (key, lang)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    check()
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for lang in LANGS:
        rows = [json.dumps(record(m, lang), ensure_ascii=False, separators=(",", ":")) for m in M]
        body = '{"schemaVersion":1,"materials":[\n' + ",\n".join(rows) + "\n]}\n"
        with open(os.path.join(out_dir, "materials_%s.json" % lang), "w", encoding="utf-8") as f:
            f.write(body)
    print("%d materials in %d languages" % (len(M), len(LANGS)))


if __name__ == "__main__":
    main()
