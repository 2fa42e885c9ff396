#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the fuzzers' seed corpus: byte 0 picks the locale (0 C, 1 de_DE,
2 sv_SE, 3 ar_EG, 4 fa_IR, 5 he_IL), byte 1 the arrow (even >, odd <),
the rest is the field's text in UTF-16LE."""
import hashlib
import pathlib
import re
import sys

C, DE, SV, AR, FA, HE = range(6)
C2F, F2C = 0, 1

seeds = [
    # the usual readings, both ways
    (C, C2F, "37"), (C, C2F, "100"), (C, C2F, "0"), (C, C2F, "-40"), (C, C2F, "36.6"),
    (C, C2F, "-273.15"), (C, F2C, "212"), (C, F2C, "32"), (C, F2C, "98.6"),
    (C, F2C, "100"), (C, F2C, "0"), (C, F2C, "-459.67"), (C, C2F, "-17.7777777777778"),
    (C, C2F, "  25  "), (C, C2F, "1E+300"), (C, C2F, "1E-400"), (C, C2F, ".5"), (C, C2F, "5."),
    (C, C2F, "1.79769313486231E+308"), (C, F2C, "4.94065645841247E-324"),
    (DE, C2F, "36,6"), (DE, C2F, "36.6"), (DE, F2C, "-1,8E+300"),
    # errors
    (C, C2F, ""), (C, C2F, "abc"), (C, C2F, "12abc"), (C, C2F, "0x10"), (C, C2F, "inf"),
    (C, C2F, "nan"), (C, C2F, "Infinity"), (C, C2F, "1E+308"), (C, F2C, "-1E+308"),
    (C, C2F, "1E+309"), (C, C2F, "-1E+309"), (C, C2F, "1,000"), (C, C2F, "+-1"),
    (C, C2F, "1E"), (C, C2F, "1e99999999999999999999"), (C, C2F, "1e-99999999999999999999"),
    # odd Unicode
    (HE, C2F, "\u200e-40.5"), (HE, C2F, "\u200f\u200e"), (AR, C2F, "\u061c-\u0663\u0666\u066b\u0666"),
    (AR, F2C, "\u0661\u0627\u0633\u0663"), (FA, C2F, "\u200e\u2212\u06f3\u06f7\u066b\u06f5"),
    (FA, C2F, "\u06f1\u00d7\u06f1\u06f0^\u2212\u06f5"), (SV, C2F, "\u221240,5"),
    (SV, C2F, "1,5\u00d710^\u22125"), (C, C2F, "\u00a025\u00a0"), (C, C2F, "\u202f25\u3000"),
    (C, C2F, "\U0001e953\U0001e957"), (C, C2F, "\ud800"), (C, C2F, "1\udc00"),
    (C, C2F, "\u2212\u2212"), (DE, C2F, "1\u00a0000,5"),
    # as input methods type and pastes bring them
    (C, C2F, "\uff13\uff17"), (C, F2C, "\uff0d\uff14\uff10\uff0e\uff15"),
    (C, C2F, "\uff11\uff25\uff0b\uff13\uff10\uff18"), (DE, C2F, "\uff13\uff16\uff0c\uff16"),
    (C, C2F, "\u0969\u096d.\u096b"), (C, F2C, "\u09e7\u09e6\u09e6"), (C, C2F, "\u0e53\u0e57"),
    (C, C2F, "\u200b37\u200b"), (C, C2F, "3\u200d7\u200c.5"), (C, C2F, "\ufeff98.6"),
    (C, C2F, "1\u00ad000"), (C, C2F, "-\u206040"), (SV, C2F, "1\u00d7\u200b10^3"),
    (C, C2F, "3\u0667"), (C, C2F, "\uff133"), (C, C2F, "1E\uff13"), (C, C2F, "\u00b2"),
    (C, C2F, "1E+2147483648"), (C, C2F, "1E4294967296"), (C, C2F, "1E-00018446744073709551616"),
    # very long digit strings
    (C, C2F, "1" * 900 + "E-850"), (C, C2F, "0." + "0" * 400 + "1"), (C, C2F, "9" * 400),
    (C, C2F, "9007199254740993.00000000000000000001"),
]

# Every member of the sets of characters the reader knows, as the core writes
# them (src/numbers/charactersets.h and the digit table it includes).
core = pathlib.Path(__file__).resolve().parent.parent / "src" / "numbers"


def character_set(name):
    """The code points of the array `name` in charactersets.h."""
    text = (core / "charactersets.h").read_text(encoding="utf-8")
    body = re.search(r"\b" + name + r"\[\] = \{(.*?)\n\};", text, re.S).group(1)
    if "#include" in body:
        body = (core / re.search(r'#include "(.*?)"', body).group(1)).read_text(encoding="utf-8")
    body = re.sub(r"//[^\n]*", "", body)
    return [int(number, 16) for number in re.findall(r"0x([0-9A-Fa-f]+)", body)]


for blank in character_set("blanks"):
    seeds.append((C, C2F, chr(blank) + "25" + chr(blank)))
for ignored in character_set("ignored"):
    seeds.append((C, C2F, chr(ignored) + "-3" + chr(ignored) + "7.5E" + chr(ignored) + "1"))
for form in character_set("fullWidthForms"):
    seeds.append((DE if form == 0xFF0C else C, C2F, "1" + chr(form) + "5"))
    seeds.append((C, F2C, chr(form) + "5"))
for zero in character_set("digitZeros"):
    seeds.append((C, C2F, "".join(chr(zero + digit) for digit in (3, 6)) + "." + chr(zero + 6)))

# Into fuzz/corpus, or the folder given (to compare with fuzz/corpus).
out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).with_name("corpus")
out.mkdir(exist_ok=True)
for locale, arrow, text in seeds:
    data = bytes([locale, arrow]) + text.encode("utf-16-le", "surrogatepass")
    (out / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)
