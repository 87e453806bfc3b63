#!/usr/bin/env python3
"""Generates AppLocalizations and the twelve language classes from the JSON catalogue.

Input: one flat {"key": "text"} file per language (app_<lang>.json) and message_args.json, which
lists the argument kinds of every message key ("text", "int", "real", "ignored").
Output (into --out): app_localizations.h (the interface with one accessor per key),
app_localizations_keys.cpp (the accessors and the key index), start_texts.h (how many texts a
start shows, which open each language's array) and, per language,
app_localizations_<lang>.h/.cpp (the class and its compiled-in text table; the table's source
includes only l10n/text_entry.h).

English is the reference key set; every language must have a text for every key.
"""
import argparse
import json
import os
import re
import sys

LANGS = ["ar", "az", "de", "en", "es", "fr", "hi", "it", "ru", "tr", "uk", "zh"]
ARG_TYPES = {"text": "const QString &", "int": "qint64", "real": "double", "ignored": "qint64"}
ARG_FORMAT = {"text": "{}", "int": "l10n::formatWhole({})", "real": "l10n::formatReal({})"}
PLACEHOLDER = re.compile(r"\{(\d+)\}")


def class_name(lang):
    return "AppLocalizations" + lang[0].upper() + lang[1:]


def cpp_literal(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif ch == "?":
            out.append("\\?")
        elif code < 0x20 or code == 0x7F:
            out.append("\\x%02x\" u\"" % code)
        else:
            out.append(ch)
    return 'u"' + "".join(out) + '"'


def utf16_len(text):
    return len(text.encode("utf-16-le")) // 2


def text_block(texts_name, table_name, texts, first=()):
    """One array holding every text, each ended by a zero, and a table of (offset, size) into it:
    plain data, with nothing for the loader to relocate when the program starts. The texts at the
    indices `first` open the array, the others follow in table order: what a start reads lies
    together, on as few pages as it can."""
    placed = set(first)
    order = list(first) + [i for i in range(len(texts)) if i not in placed]
    lines = ["constexpr char16_t %s[] =" % texts_name]
    entries = [None] * len(texts)
    offset = 0
    for i in order:
        text = texts[i]
        lines.append("    %s\\0\"" % cpp_literal(text)[:-1])
        size = utf16_len(text)
        entries[i] = "    {%d, %d}," % (offset, size)
        offset += size + 1
    lines[-1] += ";"
    lines.append("constinit const l10n::TextEntry %s[] = {" % table_name)
    lines += entries
    lines.append("};")
    return lines


def load_start_keys(path, keys):
    """The keys of the texts a start shows (one a line, # for comments), as indices into keys."""
    index = {key: i for i, key in enumerate(keys)}
    found = []
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            key = line.split("#", 1)[0].strip()
            if not key:
                continue
            if key not in index:
                sys.exit("%s: unknown key %s" % (path, key))
            if index[key] not in found:
                found.append(index[key])
    return found


def write_if_changed(path, content):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            if fh.read() == content:
                return
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(content)


def load(folder):
    cat = {}
    for lang in LANGS:
        path = os.path.join(folder, "app_%s.json" % lang)
        with open(path, encoding="utf-8") as fh:
            data = json.load(fh)
        if not isinstance(data, dict) or not all(isinstance(v, str) for v in data.values()):
            sys.exit("%s: must hold one flat object of texts" % path)
        cat[lang] = data
    return cat


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--catalogue", required=True)
    ap.add_argument("--args", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--start-keys", help="the keys of the texts a start shows, placed first")
    opts = ap.parse_args()

    cat = load(opts.catalogue)
    with open(opts.args, encoding="utf-8") as fh:
        msg_args = json.load(fh)
    keys = sorted(cat["en"])
    errors = []
    for lang in LANGS:
        extra = sorted(set(cat[lang]) - set(keys))
        if extra:
            errors.append("%s: keys unknown in English: %s" % (lang, ", ".join(extra[:5])))
        lacking = [k for k in keys if k not in cat[lang]]
        if lacking:
            errors.append("%s: %d keys have no text (%s ...)" % (lang, len(lacking), lacking[0]))
    for key in msg_args:
        if key not in cat["en"]:
            errors.append("message_args.json: unknown key %s" % key)
    for key in keys:
        if not key.isidentifier():
            errors.append("key is not an identifier: %r" % key)
    if errors:
        sys.exit("\n".join(errors))

    start = load_start_keys(opts.start_keys, keys) if opts.start_keys else []

    os.makedirs(opts.out, exist_ok=True)

    # The interface.
    h = ["// Generated from src/l10n/catalogue by tools/gen_l10n.py. Do not edit.",
         "#pragma once", "", "#include \"l10n/message_format.h\"", "",
         "#include <QString>", "#include <QStringView>", "",
         "class AppLocalizations", "{", "public:",
         "    virtual ~AppLocalizations() = default;", "",
         "    // The catalogue of the current language (see l10n/loader.h).",
         "    static const AppLocalizations &of();", "",
         "    static constexpr int keyCount = %d;" % len(keys), "",
         "    // Key index by name, -1 when there is no such key.",
         "    static int keyIndex(QStringView key);",
         "    static QStringView keyName(int index);",
         "    // The raw text of a key (a message with its placeholders), for selections stored as key names.",
         "    QString text(int index) const;",
         "    QString textOf(QStringView key) const;", ""]
    body = ["// Generated from src/l10n/catalogue by tools/gen_l10n.py. Do not edit.",
            "#include \"l10n/app_localizations.h\"", "", "#include <algorithm>", "",
            "namespace {"]
    body += text_block("kKeyTexts", "kKeys", keys)
    body += ["",
             "QStringView keyAt(const l10n::TextEntry &e)", "{",
             "    return QStringView(kKeyTexts + e.offset, qsizetype(e.size));", "}",
             "} // namespace", "",
             "int AppLocalizations::keyIndex(QStringView key)", "{",
             "    const auto begin = std::begin(kKeys);",
             "    const auto end = std::end(kKeys);",
             "    const auto it = std::lower_bound(begin, end, key, [](const l10n::TextEntry &a, QStringView b) {",
             "        return keyAt(a) < b;", "    });",
             "    return (it != end && keyAt(*it) == key) ? int(it - begin) : -1;", "}", "",
             "QStringView AppLocalizations::keyName(int index)", "{",
             "    return (index >= 0 && index < keyCount) ? keyAt(kKeys[index]) : QStringView();", "}", "",
             "QString AppLocalizations::text(int index) const", "{",
             "    if (index < 0 || index >= keyCount)", "        return QString();",
             "    const l10n::TextEntry &e = table()[index];",
             "    return QString::fromRawData(reinterpret_cast<const QChar *>(texts() + e.offset), qsizetype(e.size));",
             "}", "",
             "QString AppLocalizations::textOf(QStringView key) const", "{",
             "    return text(keyIndex(key));", "}", ""]
    for i, key in enumerate(keys):
        kinds = msg_args.get(key)
        if kinds is None:
            h.append("    QString %s() const;" % key)
            body += ["QString AppLocalizations::%s() const" % key, "{", "    return text(%d);" % i, "}", ""]
            continue
        sig = ", ".join(ARG_TYPES[k] if k == "ignored" else
                        "%s%sa%d" % (ARG_TYPES[k], "" if ARG_TYPES[k].endswith("&") else " ", n + 1)
                        for n, k in enumerate(kinds))
        parts = ", ".join("QString()" if k == "ignored" else ARG_FORMAT[k].format("a%d" % (n + 1))
                          for n, k in enumerate(kinds))
        h.append("    QString %s(%s) const;" % (key, sig))
        body += ["QString AppLocalizations::%s(%s) const" % (key, sig), "{",
                 "    return l10n::composeMessage(text(%d), {%s});" % (i, parts), "}", ""]
    h += ["", "protected:", "    AppLocalizations() = default;",
          "    virtual const l10n::TextEntry *table() const = 0;",
          "    virtual const char16_t *texts() const = 0;", "};", ""]
    write_if_changed(os.path.join(opts.out, "app_localizations.h"), "\n".join(h))
    write_if_changed(os.path.join(opts.out, "start_texts.h"), "\n".join([
        "// Generated by tools/gen_l10n.py. Do not edit.", "#pragma once", "",
        "namespace l10n {",
        "// How many texts a start shows (src/l10n/start_keys.txt): they open each language's array.",
        "inline constexpr int kStartTextCount = %d;" % len(start), "} // namespace l10n", ""]))
    write_if_changed(os.path.join(opts.out, "app_localizations_keys.cpp"), "\n".join(body))

    # The language classes. A language's texts compile without the interface: its source holds
    # only data, and its class, which only the loader includes, points at that data.
    for lang in LANGS:
        cls = class_name(lang)
        var = "kTexts" + lang[0].upper() + lang[1:]
        lh = ["// Generated by tools/gen_l10n.py. Do not edit.", "#pragma once", "",
              "#include \"l10n/app_localizations.h\"", "",
              "namespace l10n {", "extern const TextTable %s;" % var, "} // namespace l10n", "",
              "class %s final : public AppLocalizations" % cls, "{", "public:",
              "    %s() = default;" % cls, "", "protected:",
              "    const l10n::TextEntry *table() const override { return l10n::%s.entries; }" % var,
              "    const char16_t *texts() const override { return l10n::%s.texts; }" % var, "};", ""]
        write_if_changed(os.path.join(opts.out, "app_localizations_%s.h" % lang), "\n".join(lh))
        lc = ["// Generated from src/l10n/catalogue/app_%s.json by tools/gen_l10n.py. Do not edit." % lang,
              "#include \"l10n/text_entry.h\"", "", "namespace {"]
        lc += text_block("kTexts", "kTable", [cat[lang][key] for key in keys], start)
        lc += ["} // namespace", "",
               "namespace l10n {", "extern const TextTable %s;" % var,
               "constinit const TextTable %s = {kTable, kTexts};" % var, "} // namespace l10n", ""]
        write_if_changed(os.path.join(opts.out, "app_localizations_%s.cpp" % lang), "\n".join(lc))


if __name__ == "__main__":
    main()
