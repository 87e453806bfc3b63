#!/usr/bin/env python3
"""Batches a library's sources for a unity build without changing what any of them means.

A unity build compiles several sources as one, so each source also sees what the sources before
it declared and included. Sources are batched only where that cannot matter: a name is declared
in one place only across a batch (a source's unnamed namespace or statics, a function of its
named namespace that no header declares, or one of the project's headers the sources include),
so no source meets a redefinition or a better overload it did not see before; the sources of a batch open the same namespaces with `using namespace`;
and a source with an unnamed namespace that defines a class outside it is compiled alone (only a
main file may give a class of external linkage members of its own unnamed namespace). Sources
that fit no batch are compiled alone.

Writes a CMake file that sets UNITY_GROUP on the batched sources:
    unity_groups.py OUT.cmake TARGET SIZE SOURCE_ROOT SOURCE...
"""
import os
import re
import sys

KEYWORDS = set('if for while switch return sizeof decltype alignof alignas static_assert operator new '
               'delete case default noexcept requires throw'.split())


def strip(text):
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'R"([^(\s]*)\((.*?)\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(\\.|[^'\\\n])*'", "''", text)
    return re.sub(r'^\s*#[^\n]*(\\\n[^\n]*)*', '', text, flags=re.M)


def declared(statement, names):
    """The name a file-scope statement declares, added to names."""
    st = re.sub(r'\s+', ' ', statement).strip()
    if not st or st.startswith('using namespace'):
        return
    m = re.match(r'(?:template ?<.*?> ?)?(?:struct|class|union|enum(?: class| struct)?) (\w+)', st)
    if m:
        names.add(m.group(1))
        return
    m = re.match(r'using (\w+) ?=', st)
    if m:
        names.add(m.group(1))
        return
    eq = st.find('=')
    m = re.search(r'([A-Za-z_]\w*) ?\(', st)
    if m and (eq < 0 or m.start() < eq) and m.group(1) not in KEYWORDS:
        names.add(m.group(1))
        return
    m = re.match(r'(.*?)([A-Za-z_]\w*) ?(\[[^\]]*\] ?)*(=|\{|$)', st)
    if m and m.group(2) not in KEYWORDS:
        names.add(m.group(2))


def scan(path, headers_too=False):
    """The file-scope names a file declares (all of them for a header; for a source those of
    its unnamed namespaces and statics), the functions a source defines in its named namespaces,
    the namespaces it opens by using, and whether it has an unnamed namespace and defines a
    class outside it (which may hold types of it)."""
    with open(path, encoding='utf-8') as f:
        text = strip(f.read())
    names, usings, external = set(), set(), set()
    has_anon = external_class = False
    stack, statement = [], ''
    for token in re.findall(r'[{};]|[^{};]+', text):
        at_file_scope = all(kind in ('anon', 'ns') for kind in stack)
        local = headers_too or any(kind == 'anon' for kind in stack)
        if token == '{':
            st = statement.strip()
            if re.search(r'\bnamespace\s*$', st):
                kind = 'anon'
                has_anon = True
            elif re.search(r'\bnamespace\s+[\w:]+\s*$', st) or re.search(r'extern\s+""\s*$', st):
                kind = 'ns'
            else:
                kind = 'other'
                if at_file_scope and not local and re.match(r'(template ?<.*?> ?)?(class|struct) [\w:]+( final)?( ?:.*)?$',
                                                            re.sub(r'\s+', ' ', st)):
                    external_class = True
                if at_file_scope and (local or re.match(r'(.*\s)?static\s', st)):
                    declared(st, names)
                    # An unscoped enum's values are names of the enclosing scope.
                    if re.match(r'(typedef )?enum(\s+\w+)?(\s*:[\w\s:]+)?$', st):
                        kind = 'enum'
                elif at_file_scope and not re.match(r'(template ?<.*?> ?)?(class|struct|union|enum)\b', st):
                    # A function of the file's named namespace: new to the others unless a
                    # header declares it.
                    m = re.search(r'([A-Za-z_][\w:]*) ?\(', re.sub(r'\s+', ' ', st))
                    if m and '::' not in m.group(1) and m.group(1) not in KEYWORDS:
                        external.add(m.group(1))
            stack.append(kind)
            statement = ''
        elif token == '}':
            if stack and stack.pop() == 'enum':
                names.update(re.findall(r'(?:^|,)\s*([A-Za-z_]\w*)', statement))
            statement = ''
        elif token == ';':
            st = statement.strip()
            if at_file_scope:
                m = re.match(r'using namespace ([\w:]+)$', re.sub(r'\s+', ' ', st))
                if m:
                    usings.add(m.group(1))
                elif local or re.match(r'(.*\s)?static\s', st):
                    declared(st, names)
            statement = ''
        else:
            statement += token
    return names, external, frozenset(usings), has_anon and external_class


def project_headers(path, root, seen):
    """The project's headers a file includes, directly or through other headers."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    for include in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, flags=re.M):
        for base in (os.path.dirname(path), root):
            header = os.path.normpath(os.path.join(base, include))
            if os.path.exists(header):
                if header not in seen:
                    seen.add(header)
                    project_headers(header, root, seen)
                break
    return seen


def main():
    out, target, size, root = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    # Generated sources are made after configuring; they are compiled alone.
    sources = sorted(s for s in sys.argv[5:] if s.endswith('.cpp') and os.path.exists(s))
    header_names = {}
    batches = []  # [usings, {name: where it is declared}, sources]
    for source in sources:
        names, external, usings, alone = scan(source)
        if alone:
            continue
        origin = {name: source for name in names}
        for header in sorted(project_headers(source, root, set())):
            if header not in header_names:
                header_names[header] = scan(header, headers_too=True)[0]
            for name in header_names[header]:
                origin.setdefault(name, header)
        for name in external:
            origin.setdefault(name, source)
        for batch in batches:
            if batch[0] == usings and len(batch[2]) < size and all(
                    batch[1].get(name, where) == where for name, where in origin.items()):
                batch[1].update(origin)
                batch[2].append(source)
                break
        else:
            batches.append([usings, dict(origin), [source]])
    with open(out, 'w', encoding='utf-8') as f:
        f.write('# Written by tools/unity_groups.py.\n')
        for i, (_, _, batch) in enumerate(b for b in batches if len(b[2]) > 1):
            f.write('set_source_files_properties(\n')
            for source in batch:
                f.write(f'  "{source}"\n')
            f.write(f'  PROPERTIES UNITY_GROUP {target}_{i})\n')


if __name__ == '__main__':
    main()
