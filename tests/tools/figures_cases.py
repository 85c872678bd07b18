#!/usr/bin/env python3
# figures_cases.py: the expected figures of tests/figures_test.cpp, worked out apart from
# the program: Python's fractions for everything rational, decimal at 80 digits with pi
# from Machin's formula, rounded half up once. Run it and paste its output into the table.
from decimal import Decimal, getcontext, ROUND_HALF_UP
from fractions import Fraction as F

getcontext().prec = 80


def machinpi():
    # pi = 16 atan(1/5) - 4 atan(1/239), summed in exact fractions to well past 80 digits
    def atan(x, terms):
        return sum(F((-1) ** k, 2 * k + 1) * x ** (2 * k + 1) for k in range(terms))
    return 16 * atan(F(1, 5), 70) - 4 * atan(F(1, 239), 40)


PI = machinpi()
INCH = F("0.0254")          # m
FOOT = F("0.3048")          # m
POUND = F("0.45359237")     # kg
DENSITY = {"steel": F("7.85"), "stainless": F("8.00"), "aluminium": F("2.70"),
           "copper": F("8.89"), "brass": F("8.53")}
CONDUCTIVITY = {"copper": F(58) * 10**6, "aluminium": F(58) * 10**6 * F("0.61")}  # S/m
ALPHA = {"copper": F("0.00393"), "aluminium": F("0.00403")}
IEC = ["0.5", "0.75", "1", "1.5", "2.5", "4", "6", "10", "16", "25", "35", "50", "70", "95",
       "120", "150", "185", "240", "300", "400", "500", "630", "800", "1000", "1200"]


def sig4(x):
    """x (a Fraction) to 4 significant figures, half up, as a plain decimal."""
    d = Decimal(x.numerator) / Decimal(x.denominator)
    e = d.adjusted() - 3
    q = d.quantize(Decimal(1).scaleb(e), rounding=ROUND_HALF_UP)
    if q.adjusted() - 3 != e:  # 9999.5 -> 10000
        q = d.quantize(Decimal(1).scaleb(e + 1), rounding=ROUND_HALF_UP)
    return format(q, "f")


def wire(size, mat, temp="20"):
    d = F(size) * INCH                 # m
    area = PI * d * d / 4              # m2
    mm2 = area * 10**6
    cmil = (F(size) * 1000) ** 2
    below = [s for s in IEC if F(s) < mm2]
    above = [s for s in IEC if F(s) >= mm2]
    out = [sig4(cmil), sig4(mm2), below[-1] if below else "-", above[0] if above else "-"]
    if mat in CONDUCTIVITY:
        r = 1 / (CONDUCTIVITY[mat] * area) * (1 + ALPHA[mat] * (F(temp) - 20))  # ohm/m
        out += [sig4(r * 1000 * FOOT), sig4(r * 1000)]
    else:
        out += ["-", "-"]
    kgm = DENSITY[mat] * 1000 * area   # kg/m (g/cm3 x 1000 is kg/m3)
    out += [sig4(kgm * 1000 * FOOT / POUND), sig4(kgm * 1000)]
    return out


def sheet(size, mat):
    t = F(size) * INCH
    if mat == "basis":
        lbft2 = F(size) * F("41.82")
        kgm2 = lbft2 * POUND / (FOOT * FOOT)
    else:
        kgm2 = DENSITY[mat] * 1000 * t
        lbft2 = kgm2 * FOOT * FOOT / POUND
    n = F(size) * 64
    k = int(n) + (1 if n - int(n) >= F(1, 2) else 0)
    if F(size) < F(1, 128):
        frac, diff = "-", "-"
    else:
        f = F(k, 64)
        w, r = divmod(f.numerator, f.denominator)
        part = "%d/%d" % (r, f.denominator)
        frac = str(w) if r == 0 else part if w == 0 else "%d-%s" % (w, part)
        dd = Decimal((f - F(size)).numerator) / Decimal((f - F(size)).denominator)
        q = abs(dd).quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP)
        diff = ("-" if dd < 0 and q != 0 else "+") + format(q, "f")
    return [sig4(lbft2), sig4(kgm2), frac, diff]


WIRES = [
    # 12 AWG, the worked example; near ties of the published tables: 22 (cmil 642.449),
    # 29 (81.835 ohm), 0 and 4 (weights 319.4499, 126.3498); the ends 0000 and 40
    ("0.080808086", "copper", "20"), ("0.025346587", "copper", "20"),
    ("0.011257572", "copper", "20"), ("0.324860740", "copper", "20"),
    ("0.204306928", "copper", "20"), ("0.460000000", "copper", "20"),
    ("0.003144531", "copper", "20"), ("0.080808086", "aluminium", "75"),
    ("0.080808086", "copper", "-50"), ("0.080808086", "copper", "250"),
    ("0.080808086", "steel", "20"), ("0.0808", "copper", "20"),
    ("0.5", "copper", "20"),           # swg 0000000: a whole circular-mil square
    ("1.5", "copper", "20"),           # beyond the largest IEC size
    ("0.104", "brass", "20"), ("0.0348", "stainless", "90.5"),
]
SHEETS = [
    ("0.0598", "basis"), ("0.0075", "basis"), ("0.2391", "basis"), ("0.1681", "basis"),
    ("0.0625", "stainless"), ("0.25", "stainless"), ("0.0403", "aluminium"),
    ("0.0478", "steel"), ("0.064", "steel"), ("0.0078125", "steel"), ("0.0078", "basis"),
    ("0.5", "brass"), ("1.5", "copper"), ("0.0234375", "basis"),
]

for s, m, t in WIRES:
    print('        {"%s", "%s", %s, {%s}},' % (s, m, t, ", ".join('"%s"' % x for x in wire(s, m, t))))
print()
for s, m in SHEETS:
    print('        {"%s", "%s", {%s}},' % (s, m, ", ".join('"%s"' % x for x in sheet(s, m))))
