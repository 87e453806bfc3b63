#!/usr/bin/env python3
"""Writes assets/welding/welding_db_<lang>.json from the source table and the language texts.

Run by hand after a change of the table or the texts: python3 tools/welding_db/gen.py
"""
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import source  # noqa: E402

LANGS = ["tr", "en", "de", "es", "fr", "it", "ru", "uk", "az", "ar", "hi", "zh"]
OUT = os.path.join(HERE, "..", "..", "assets", "welding")


def localised(texts, lang):
    def alt(a):
        return f"{a[0]} ({texts[a[1]]})" if isinstance(a, tuple) else a

    def rec(r):
        return {**r, "why": texts[r["why"]], "alternatives": [alt(a) for a in r["alternatives"]]}

    materials = [{**m, "cautions": [texts[c] for c in m["cautions"]], "recs": [rec(r) for r in m["recs"]]}
                 for m in source.MATERIALS]
    rules = [{**r, "notes": texts[r["notes"]], "recs": [rec(x) for x in r["recs"]]} for r in source.ALL_RULES]
    return {"schemaVersion": "1", "updated": "2026-12-16", "language": lang, "materials": materials, "rules": rules}


def main():
    keys = source.used_keys()
    for lang in LANGS:
        texts = importlib.import_module("texts_" + lang).T
        missing = keys - set(texts)
        extra = set(texts) - keys
        if missing or extra:
            sys.exit(f"{lang}: missing {sorted(missing)}, unused {sorted(extra)}")
        path = os.path.join(OUT, f"welding_db_{lang}.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(localised(texts, lang), f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
