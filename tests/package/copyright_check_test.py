#!/usr/bin/env python3
"""What the copyright check finds in a Debian copyright file against a list of bundled files."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import copyright_check  # noqa: E402

HEADER = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: P\n\n"
OWN = "Files: *\nCopyright: 2026 P\nLicense: none-stated\n No licence.\n\n"
MIT = "License: Expat\n Permission is hereby granted.\n"
MPL = "License: MPL-1.1+\n See /usr/share/common-licenses/MPL-1.1.\n"


def check(body, bundled=("fonts/a.ttf", "hyphen/hyph_x.dic")):
    return copyright_check.problems(HEADER + OWN + body, list(bundled))


class CopyrightCheck(unittest.TestCase):
    def test_a_whole_file_passes(self):
        body = ("Files: fonts/*.ttf\nCopyright: 2020 A\nLicense: Expat\n\n"
                "Files: hyphen/hyph_x.dic\nCopyright: 2001 B\nLicense: Expat or MPL-1.1+\n\n" + MIT + "\n" + MPL)
        self.assertEqual(check(body), [])

    def test_a_licence_text_given_inline_counts(self):
        body = ("Files: fonts/a.ttf hyphen/hyph_x.dic\nCopyright: 2020 A\n"
                "License: custom\n Use it as you like.\n")
        self.assertEqual(check(body), [])

    def test_faults_are_named(self):
        cases = [
            ("a file no paragraph covers",
             "Files: fonts/a.ttf\nCopyright: 2020 A\nLicense: Expat\n\n" + MIT,
             ["hyphen/hyph_x.dic: only the program's own paragraph (Files: *) covers it"]),
            ("a licence without its text",
             "Files: fonts/a.ttf hyphen/hyph_x.dic\nCopyright: 2020 A\nLicense: Expat or MPL-1.1+\n\n" + MIT,
             ["fonts/a.ttf: licence MPL-1.1+ has no text in the file",
              "hyphen/hyph_x.dic: licence MPL-1.1+ has no text in the file"]),
            ("no copyright",
             "Files: fonts/a.ttf hyphen/hyph_x.dic\nLicense: Expat\n\n" + MIT,
             ["fonts/a.ttf: no Copyright", "hyphen/hyph_x.dic: no Copyright"]),
            ("a pattern for a file no longer bundled",
             "Files: fonts/a.ttf hyphen/hyph_x.dic fonts/gone-*.otf\nCopyright: 2020 A\nLicense: Expat\n\n" + MIT,
             ["Files pattern fonts/gone-*.otf names no bundled file"]),
            ("a later paragraph that takes a file back to the program's",
             "Files: fonts/a.ttf hyphen/hyph_x.dic\nCopyright: 2020 A\nLicense: Expat\n\n"
             "Files: *\nCopyright: 2026 P\nLicense: none-stated\n x\n\n" + MIT,
             ["fonts/a.ttf: only the program's own paragraph (Files: *) covers it",
              "hyphen/hyph_x.dic: only the program's own paragraph (Files: *) covers it",
              "Files pattern fonts/a.ttf names no bundled file",
              "Files pattern hyphen/hyph_x.dic names no bundled file"]),
        ]
        for what, body, expected in cases:
            with self.subTest(what):
                self.assertEqual(check(body), expected)

    def test_a_file_with_no_format_line_is_refused(self):
        text = "Upstream-Name: P\n\nFiles: fonts/a.ttf\nCopyright: A\nLicense: Expat\n\n" + MIT
        self.assertEqual(copyright_check.problems(text, ["fonts/a.ttf"]),
                         ["the first paragraph has no Format field"])

    def test_the_package_copyright_covers_what_the_build_bundles(self):
        listed = os.environ.get("VELMORA_BUNDLED_LIST")
        if not listed:
            self.skipTest("no build's list of bundled files (VELMORA_BUNDLED_LIST)")
        root = os.path.join(os.path.dirname(__file__), "..", "..")
        with open(os.path.join(root, "packaging", "linux", "copyright"), encoding="utf-8") as f:
            text = f.read()
        with open(listed, encoding="utf-8") as f:
            bundled = [line.strip() for line in f if line.strip()]
        self.assertTrue(bundled)
        self.assertEqual(copyright_check.problems(text, bundled), [])


if __name__ == "__main__":
    unittest.main()
