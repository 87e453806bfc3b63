#!/usr/bin/env python3
"""Which sources the unity batches may hold together."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'unity_groups.py')


def batches(files, size=12):
    """Writes files (name: text) to a fresh folder; the batches of its sources, by name."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
        out = os.path.join(root, 'groups.cmake')
        sources = [os.path.join(root, n) for n in files if n.endswith('.cpp')]
        subprocess.run([sys.executable, TOOL, out, 'lib', str(size), root, *sources], check=True)
        with open(out, encoding='utf-8') as f:
            text = f.read()
        groups = re.findall(r'set_source_files_properties\((.*?)PROPERTIES', text, flags=re.S)
        return sorted(sorted(os.path.relpath(p, root) for p in re.findall(r'"([^"]+)"', g)) for g in groups)


class UnityGroups(unittest.TestCase):
    def test_sources_with_distinct_names_share_a_batch(self):
        self.assertEqual(batches({
            'a.cpp': 'namespace { int kA = 1; QString fmtA(double v) { return {}; } }',
            'b.cpp': 'static int helperB(int v) { return v; }\nnamespace x { void f(); }',
            'c.cpp': 'namespace { enum class Mode { On, Off }; }',
        }), [['a.cpp', 'b.cpp', 'c.cpp']])

    def test_a_name_declared_in_two_places_parts_them(self):
        # Same constant, an overload by another signature, a static, an unscoped enum's value,
        # a type: each would be met by the other source.
        cases = [
            ('namespace { constexpr int kGap = 12; }', 'namespace { constexpr double kGap = 5; }'),
            ('namespace { QString fmt(double v, int d = 2) { return {}; } }',
             'namespace {\nQString fmt(int v)\n{\n    return {};\n}\n}'),
            ('static bool finite(double v) { return v == v; }', 'namespace { bool finite(float v); }'),
            ('namespace { enum Tone { Green, Red }; }', 'namespace { const int Red = 3; }'),
            ('namespace { struct Row { int a; }; }', 'namespace { using Row = int; }'),
        ]
        for first, second in cases:
            with self.subTest(first=first):
                self.assertEqual(batches({'a.cpp': first, 'b.cpp': second}), [])

    def test_names_inside_functions_and_classes_are_their_own(self):
        self.assertEqual(batches({
            'a.cpp': 'namespace { struct A { int kGap = 1; void fmt(); }; }\nvoid f() { int kGap = 2; }',
            'b.cpp': 'namespace { constexpr int kGap = 3; QString fmt(double); }',
        }), [['a.cpp', 'b.cpp']])

    def test_a_header_name_meets_another_sources_own(self):
        files = {
            'psv.h': 'namespace psv { QString fmt(std::optional<double> v, int frac = 2); }',
            'a.cpp': '#include "psv.h"\nusing namespace psv;\nvoid a() { fmt(1.5); }',
            'b.cpp': 'using namespace psv;\nnamespace { QString fmt(double v, int frac) { return {}; } }',
        }
        self.assertEqual(batches(files), [])
        # Through another header, too; a header both include is shared.
        files['a.cpp'] = '#include "x/page.h"\nusing namespace psv;'
        files['x/page.h'] = '#pragma once\n#include "psv.h"'
        self.assertEqual(batches(files), [])
        files['b.cpp'] = '#include "psv.h"\nusing namespace psv;'
        self.assertEqual(batches(files), [['a.cpp', 'b.cpp']])

    def test_a_function_no_header_declares_is_new_to_the_others(self):
        files = {
            'valve.h': 'namespace valve { double kvToFlow(double kv); }',
            'a.cpp': '#include "valve.h"\nnamespace valve {\nbool finite(double v)\n{\n    return v == v;\n}\n'
                     'double kvToFlow(double kv)\n{\n    return kv;\n}\n}',
            'b.cpp': 'namespace valve {\nbool finite(const std::optional<double> &v)\n{\n    return v && *v == *v;\n}\n}',
        }
        self.assertEqual(batches(files), [])
        # Defining what its header declares adds nothing new.
        files['b.cpp'] = '#include "valve.h"\nvoid Screen::build()\n{\n    valve::kvToFlow(1);\n}'
        self.assertEqual(batches(files), [['a.cpp', 'b.cpp']])

    def test_sources_opening_other_namespaces_stay_apart(self):
        self.assertEqual(batches({
            'a.cpp': 'using namespace psv;', 'b.cpp': 'void b();',
            'c.cpp': 'using namespace psv;', 'd.cpp': 'using namespace vfd;',
        }), [['a.cpp', 'c.cpp']])

    def test_a_class_outside_the_unnamed_namespace_is_compiled_alone(self):
        self.assertEqual(batches({
            'a.cpp': 'namespace { struct Key {}; }\nclass Screen::Card : public ui::Card\n{\n    Key m_key;\n};',
            'b.cpp': 'namespace { struct Tone {}; }\nnamespace page {\nclass Info final : public QWidget\n{\n};\n}',
            'c.cpp': 'class Plain : public QWidget\n{\n};', 'd.cpp': 'void d();',
        }), [['c.cpp', 'd.cpp']])

    def test_batches_hold_at_most_their_size(self):
        files = {f's{i}.cpp': f'namespace {{ int k{i}; }}' for i in range(5)}
        self.assertEqual([len(b) for b in batches(files, size=2)], [2, 2])

    def test_comments_and_texts_declare_nothing(self):
        self.assertEqual(batches({
            'a.cpp': '// namespace { int kGap; }\nconst char *t = "static int kGap = 1;";',
            'b.cpp': 'namespace { int kGap; }',
        }), [['a.cpp', 'b.cpp']])


if __name__ == '__main__':
    unittest.main()
