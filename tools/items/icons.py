#!/usr/bin/env python3
"""Draws the item icons of the catalogue as flat woodblock pictures, into content/resources/Items/<Type>/, and each
once more into the item atlas content/ui/atlases/items/ that the slots of the HUD and the windows draw from, with
the empty slot, the blank, the broken tag, a quality frame for each quality, and the faint drawing of what goes into
each kind of empty equipment cell of the sheet. The shop's filter draws its categories from
content/ui/atlases/categories/.

    tools/items/icons.py    (run from anywhere; it reads content/resources/xml/Items.xml)

Every icon is 128 x 128: a paper disc with an ink rim, and the thing itself in ink outlines over flat fills of the
palette. Each picture names its drawing below; a drawing takes a colour, so one shape serves several items.
"""
import pathlib
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
INK, PAPER, VERMILION, INDIGO, GOLD, MOSS = "#1B1A17", "#F2E8D5", "#C8402B", "#27405E", "#C9A24A", "#6B7F4B"
STEEL, WOOD, STRAW, JADE, CORAL, IRON = "#D9DEE0", "#8A5A36", "#D8B86A", "#5E9C7A", "#E0735A", "#5B5E63"
S = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def blade(length, curve, grip, wrap=INDIGO, hilt=GOLD):
    guard = 90
    top = guard - length
    shift = 64 - (top + guard + 6 + grip) / 2  # centres the whole sword on the disc
    return (f'<g transform="rotate(-45 64 64) translate(0 {shift})">'
            f'<path d="M60 {guard} L60 {top + 12} Q{61 + curve} {top + 2} 67 {top} Q{68 + curve / 2} {top + 16} 68 {guard} Z" '
            f'fill="{STEEL}" {S}/><path d="M63 {guard - 4} L63 {top + 14}" stroke="{PAPER}" stroke-width="2"/>'
            f'<rect x="52" y="{guard}" width="24" height="6" rx="2" fill="{hilt}" {S}/>'
            f'<rect x="58" y="{guard + 6}" width="12" height="{grip}" rx="3" fill="{wrap}" {S}/>'
            f'<path d="M58 {guard + 12} h12 M58 {guard + 18} h12" stroke="{PAPER}" stroke-width="2"/></g>')


def katana(c): return blade(72, 8, 26, hilt=c)
def nodachi(c): return blade(84, 10, 30, hilt=c)
def wakizashi(c): return blade(56, 6, 20, hilt=c)
def tanto(c): return blade(42, 2, 18, wrap=WOOD, hilt=c)


def polearm(head):
    def draw(c):
        return (f'<g transform="rotate(-45 64 64)"><rect x="61" y="40" width="6" height="82" rx="2" fill="{WOOD}" {S}/>'
                f'<rect x="58" y="40" width="12" height="6" fill="{c}" {S}/>{head}</g>')
    return draw


yari = polearm(f'<path d="M64 6 L71 30 L64 40 L57 30 Z" fill="{STEEL}" {S}/>')
naginata = polearm(f'<path d="M60 40 L60 16 Q62 4 74 2 Q70 20 68 40 Z" fill="{STEEL}" {S}/>')


def kanabo(c):
    studs = "".join(f'<circle cx="{58 + 6 * (i % 3)}" cy="{22 + 9 * (i // 3)}" r="2.5" fill="{GOLD}"/>' for i in range(15))
    return (f'<g transform="rotate(-45 64 64)"><path d="M54 18 Q64 8 74 18 L70 84 L58 84 Z" fill="{IRON}" {S}/>{studs}'
            f'<rect x="59" y="84" width="10" height="30" rx="3" fill="{c}" {S}/></g>')


def tessen(c):
    ribs = "".join(f'<path d="M64 104 L{64 + 44 * x} {104 - 60 + abs(x) * 22}" {S}/>' for x in (-1, -0.5, 0, 0.5, 1))
    return (f'<path d="M64 104 L20 66 Q64 20 108 66 Z" fill="{c}" {S}/>{ribs}'
            f'<circle cx="64" cy="104" r="6" fill="{GOLD}" {S}/>')


def kusarigama(c):
    links = "".join(f'<ellipse cx="{50 + 9 * i}" cy="{78 + (i % 2) * 3}" rx="5" ry="3.5" fill="none" {S}/>' for i in range(6))
    return (f'<rect x="30" y="50" width="10" height="44" rx="3" fill="{WOOD}" {S}/>'
            f'<path d="M34 50 Q30 24 60 22 Q44 30 42 50 Z" fill="{STEEL}" {S}/>{links}'
            f'<circle cx="104" cy="82" r="9" fill="{c}" {S}/>')


def yumi(c):
    return (f'<path d="M44 10 Q96 40 84 118" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M44 10 Q96 40 84 118" fill="none" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M44 10 L84 118" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="76" y="58" width="12" height="16" rx="3" fill="{c}" {S}/>')


def arrow(x, c):
    return (f'<g transform="translate(64 64) scale(0.82) translate(-64 -64) rotate(-35 64 64) translate({x} 0)"><path d="M64 22 V108" {S}/>'
            f'<path d="M58 26 L64 10 L70 26 Z" fill="{STEEL}" {S}/>'
            f'<path d="M64 96 L56 112 L56 100 Z M64 96 L72 112 L72 100 Z" fill="{c}" {S}/></g>')


def arrows(c): return arrow(-10, c) + arrow(0, c) + arrow(10, c)


def arrow_bundle(c):
    return arrows(c) + f'<path d="M42 74 Q64 84 86 66" fill="none" stroke="{STRAW}" stroke-width="8"/>'


def shuriken(c):
    return (f'<path d="M64 14 L74 54 L114 64 L74 74 L64 114 L54 74 L14 64 L54 54 Z" fill="{STEEL}" {S}/>'
            f'<circle cx="64" cy="64" r="9" fill="{c}" {S}/>')


def plates(rows, c, lace=VERMILION):
    out = f'<path d="M30 24 H98 L104 108 H24 Z" fill="{c}" {S}/>'
    for i in range(rows):
        y = 24 + 84 * (i + 1) / (rows + 1)
        out += f'<path d="M{27 + i} {y} H{101 - i}" {S}/>'
    out += "".join(f'<path d="M{40 + 16 * k} 28 V104" stroke="{lace}" stroke-width="3" stroke-dasharray="4 6"/>' for k in range(4))
    return out


def tatami(c): return plates(5, c, GOLD)
def kusari(c): return plates(3, c) + "".join(f'<circle cx="{38 + 13 * (i % 5)}" cy="{90 + 8 * (i // 5)}" r="4" fill="none" stroke="{INK}" stroke-width="2"/>' for i in range(10))
def do(c): return f'<path d="M28 30 Q64 18 100 30 L96 110 Q64 118 32 110 Z" fill="{c}" {S}/><path d="M36 60 Q64 70 92 60 M36 84 Q64 94 92 84" fill="none" {S}/><circle cx="64" cy="44" r="7" fill="{GOLD}" {S}/>'
def sode(c): return f'<path d="M20 34 L56 28 L60 104 L24 110 Z M72 28 L108 34 L104 110 L68 104 Z" fill="{c}" {S}/><path d="M22 58 L58 54 M22 82 L59 78 M70 54 L106 58 M69 78 L106 82" {S}/>'
def jingasa(c): return f'<path d="M10 84 L64 30 L118 84 Q64 96 10 84 Z" fill="{c}" {S}/><circle cx="64" cy="50" r="6" fill="{GOLD}" {S}/><path d="M40 90 Q64 118 88 90" fill="none" stroke="{VERMILION}" stroke-width="4"/>'
def kabuto(c): return f'<path d="M26 80 Q26 36 64 34 Q102 36 102 80 Z" fill="{c}" {S}/><path d="M14 80 H114 L104 100 H24 Z" fill="{c}" {S}/><path d="M64 36 Q40 10 30 14 Q50 20 64 30 Q78 20 98 14 Q88 10 64 36 Z" fill="{GOLD}" {S}/>'


def ring(c): return f'<circle cx="64" cy="72" r="30" fill="none" stroke="{INK}" stroke-width="16"/><circle cx="64" cy="72" r="30" fill="none" stroke="{GOLD}" stroke-width="8"/><ellipse cx="64" cy="38" rx="14" ry="12" fill="{c}" {S}/>'
def beads(c): return "".join(f'<circle cx="{64 + 36 * __import__("math").cos(a / 7)}" cy="{62 + 36 * __import__("math").sin(a / 7)}" r="7" fill="{c}" {S}/>' for a in range(0, 44, 3)) + f'<path d="M64 98 L58 120 M64 98 L70 120" stroke="{VERMILION}" stroke-width="5"/>'
def cord(c): return f'<path d="M14 56 Q64 80 114 56 L114 70 Q64 94 14 70 Z" fill="{c}" {S}/><path d="M60 76 L48 116 M68 76 L80 116" stroke="{c}" stroke-width="8"/><path d="M60 76 L48 116 M68 76 L80 116" fill="none" stroke="{INK}" stroke-width="2"/><circle cx="64" cy="74" r="8" fill="{GOLD}" {S}/>'
def mask(c, nose=False):
    face = f'<path d="M30 26 Q64 8 98 26 Q104 80 64 116 Q24 80 30 26 Z" fill="{c}" {S}/>'
    eyes = f'<path d="M42 52 L56 48 L54 58 Z M86 52 L72 48 L74 58 Z" fill="{INK}"/>'
    return face + eyes + (f'<path d="M64 56 L60 92 L68 92 Z" fill="{c}" {S}/>' if nose else f'<path d="M44 84 Q64 98 84 84 L80 92 L48 92 Z" fill="{PAPER}" {S}/><path d="M34 26 L26 8 L44 20 M94 26 L102 8 L84 20" fill="{GOLD}" {S}/>')
def mask_tengu(c): return mask(c, True)
def mask_oni(c): return mask(c)
def sandals(c): return f'<ellipse cx="46" cy="66" rx="18" ry="44" fill="{c}" {S}/><ellipse cx="84" cy="66" rx="18" ry="44" fill="{c}" {S}/><path d="M46 40 L34 58 M46 40 L58 58 M84 40 L72 58 M84 40 L96 58" stroke="{VERMILION}" stroke-width="5"/>'
def geta(c): return f'<rect x="26" y="30" width="36" height="72" rx="8" fill="{c}" {S}/><rect x="68" y="30" width="36" height="72" rx="8" fill="{c}" {S}/><path d="M44 42 L34 60 M44 42 L54 60 M86 42 L76 60 M86 42 L96 60" stroke="{VERMILION}" stroke-width="5"/><path d="M30 106 H58 M72 106 H100" {S}/>'
def gunbai(c): return f'<rect x="60" y="80" width="8" height="40" fill="{WOOD}" {S}/><path d="M64 84 Q20 80 24 44 Q30 10 64 10 Q98 10 104 44 Q108 80 64 84 Z" fill="{c}" {S}/><circle cx="64" cy="46" r="16" fill="{VERMILION}" {S}/>'
def burner(c): return f'<path d="M30 70 H98 Q96 108 64 110 Q32 108 30 70 Z" fill="{c}" {S}/><path d="M40 108 L34 120 M88 108 L94 120" {S}/><path d="M56 66 Q48 48 60 36 Q70 24 62 10 M72 66 Q80 50 70 40" fill="none" stroke="{INDIGO}" stroke-width="4"/><rect x="26" y="62" width="76" height="10" rx="3" fill="{GOLD}" {S}/>'
def lantern(c): return f'<rect x="50" y="10" width="28" height="10" fill="{INK}"/><path d="M40 20 H88 Q104 64 88 108 H40 Q24 64 40 20 Z" fill="{c}" {S}/><path d="M32 44 H96 M28 64 H100 M32 86 H96" stroke="{INK}" stroke-width="2"/><rect x="50" y="108" width="28" height="10" fill="{INK}"/><circle cx="64" cy="64" r="12" fill="{GOLD}" opacity="0.8"/>'
def mirror(c): return f'<circle cx="64" cy="54" r="38" fill="{c}" {S}/><circle cx="64" cy="54" r="28" fill="{STEEL}" {S}/><path d="M50 34 L66 56 L58 76 M66 56 L84 62" fill="none" stroke="{INK}" stroke-width="2"/><rect x="56" y="92" width="16" height="28" rx="4" fill="{WOOD}" {S}/>'
def abacus(c):
    beads_ = "".join(f'<ellipse cx="{34 + 12 * (i % 6)}" cy="{42 + 24 * (i // 6) + (i % 2) * 6}" rx="6" ry="5" fill="{c}" {S}/>' for i in range(18))
    return f'<rect x="20" y="24" width="88" height="80" rx="4" fill="none" stroke="{WOOD}" stroke-width="10"/><rect x="20" y="24" width="88" height="80" rx="4" fill="none" {S}/><path d="M22 56 H106" {S}/>' + "".join(f'<path d="M{34 + 12 * k} 28 V100" stroke="{INK}" stroke-width="2"/>' for k in range(6)) + beads_
def neko(c): return f'<path d="M34 40 L38 14 L54 30 H74 L90 14 L94 40 Q102 72 92 100 Q64 112 36 100 Q26 72 34 40 Z" fill="{PAPER}" {S}/><path d="M94 70 Q116 56 108 30" fill="none" {S}/><path d="M48 52 Q52 48 56 52 M72 52 Q76 48 80 52" fill="none" {S}/><path d="M36 80 H92" stroke="{c}" stroke-width="8"/><circle cx="64" cy="88" r="7" fill="{GOLD}" {S}/>'
def scroll(c): return f'<rect x="24" y="34" width="80" height="60" fill="{PAPER}" {S}/><rect x="14" y="28" width="12" height="72" rx="5" fill="{c}" {S}/><rect x="102" y="28" width="12" height="72" rx="5" fill="{c}" {S}/><path d="M40 48 V80 M54 46 V74 M68 50 V82 M82 46 V70" stroke="{INK}" stroke-width="3" stroke-dasharray="6 4"/>'
def gem(c): return f'<path d="M64 14 L104 50 L64 114 L24 50 Z" fill="{c}" {S}/><path d="M24 50 H104 M44 50 L64 14 L84 50 L64 114 Z" fill="none" {S}/>'
def feather(c): return f'<path d="M30 110 Q40 40 98 16 Q92 70 30 110 Z" fill="{c}" {S}/><path d="M30 110 L88 30" {S}/><path d="M52 80 L44 70 M64 62 L56 52 M76 46 L70 36" stroke="{PAPER}" stroke-width="3"/>'
def bell(c): return f'<path d="M40 50 Q40 24 64 24 Q88 24 88 50 L96 92 H32 Z" fill="{c}" {S}/><circle cx="64" cy="98" r="8" fill="{INK}"/><path d="M64 24 V10" stroke="{VERMILION}" stroke-width="6"/><path d="M36 74 H92" {S}/>'
def cloak(c): return f'<path d="M50 14 H78 L100 110 Q64 120 28 110 Z" fill="{c}" {S}/><path d="M50 14 L64 40 L78 14" fill="{PAPER}" {S}/><path d="M64 40 V114" stroke="{PAPER}" stroke-width="2"/>'
def tsuba(c): return f'<path d="M64 14 Q104 14 110 54 Q112 100 64 112 Q16 100 18 54 Q24 14 64 14 Z" fill="{c}" {S}/><rect x="56" y="44" width="16" height="36" rx="6" fill="{PAPER}" {S}/><path d="M34 40 Q44 54 34 70 M94 40 Q84 54 94 70" fill="none" stroke="{GOLD}" stroke-width="4"/>'
def menuki(c): return f'<path d="M20 70 Q30 38 64 44 Q98 38 108 70 Q84 60 64 76 Q44 60 20 70 Z" fill="{c}" {S}/><circle cx="44" cy="58" r="5" fill="{INK}"/><circle cx="84" cy="58" r="5" fill="{INK}"/>'


def bundle(c, knot=VERMILION):
    return (f'<path d="M18 60 Q18 28 64 28 Q110 28 110 60 L104 106 H24 Z" fill="{c}" {S}/>'
            f'<path d="M40 30 Q64 66 88 30" fill="none" {S}/><path d="M56 20 L64 34 L72 20 Z" fill="{knot}" {S}/>'
            + "".join(f'<circle cx="{36 + 14 * i}" cy="{84 - (i % 2) * 10}" r="3" fill="{PAPER}"/>' for i in range(5)))


def pack_small(c): return bundle(c)
def pack_box(c): return f'<rect x="26" y="18" width="76" height="94" rx="4" fill="{c}" {S}/><path d="M26 46 H102 M26 78 H102" {S}/><rect x="56" y="56" width="16" height="12" fill="{GOLD}" {S}/><path d="M40 18 V8 M88 18 V8" {S}/>'
def onigiri(c): return f'<path d="M64 16 Q80 16 104 80 Q110 104 64 104 Q18 104 24 80 Q48 16 64 16 Z" fill="{PAPER}" {S}/><path d="M40 70 H88 L92 104 H36 Z" fill="{c}" {S}/>'
def bowl(c, soup=MOSS): return f'<ellipse cx="64" cy="56" rx="44" ry="12" fill="{soup}" {S}/><path d="M20 56 Q22 104 64 106 Q106 104 108 56" fill="{c}" {S}/><path d="M50 40 Q44 26 52 16 M72 40 Q80 28 72 16" fill="none" stroke="{INDIGO}" stroke-width="3"/>'
def miso(c): return bowl(c, "#B07A3A")
def matcha(c): return bowl(c, MOSS)
def tea(c): return f'<path d="M32 36 H96 L90 104 Q64 112 38 104 Z" fill="{c}" {S}/><path d="M36 48 H92" {S}/><path d="M96 50 Q116 56 98 80" fill="none" {S}/><path d="M50 28 Q44 16 52 8 M72 28 Q78 18 72 8" fill="none" stroke="{INDIGO}" stroke-width="3"/>'
def bandage(c): return f'<circle cx="64" cy="64" r="36" fill="{PAPER}" {S}/><circle cx="64" cy="64" r="14" fill="none" {S}/><path d="M96 78 L116 110 L100 116 L84 86" fill="{PAPER}" {S}/><path d="M54 64 H74 M64 54 V74" stroke="{c}" stroke-width="6"/>'
def bottle(c, label=PAPER): return f'<path d="M52 14 H76 V34 Q100 48 98 80 Q96 112 64 112 Q32 112 30 80 Q28 48 52 34 Z" fill="{c}" {S}/><rect x="50" y="8" width="28" height="10" rx="3" fill="{WOOD}" {S}/><rect x="44" y="62" width="40" height="28" fill="{label}" {S}/>'
def sake(c): return bottle(PAPER, c) + f'<path d="M56 70 V84 M64 68 V86 M72 70 V84" stroke="{INK}" stroke-width="2"/>'
def elixir_red(c): return bottle(c)
def tonic(c): return f'<path d="M44 20 H84 L80 40 Q104 52 100 84 Q96 114 64 114 Q32 114 28 84 Q24 52 48 40 Z" fill="{c}" {S}/><rect x="46" y="10" width="36" height="12" rx="3" fill="{GOLD}" {S}/><path d="M40 76 Q64 88 88 76" fill="none" stroke="{PAPER}" stroke-width="4"/>'
def root(c): return f'<path d="M60 16 Q72 40 68 64 Q84 84 96 110 M68 64 Q52 86 36 108 M64 84 Q66 100 62 118" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/><path d="M60 16 Q72 40 68 64 Q84 84 96 110 M68 64 Q52 86 36 108 M64 84 Q66 100 62 118" fill="none" stroke="{c}" stroke-width="6" stroke-linecap="round"/><path d="M60 20 Q40 8 30 20 Q46 30 60 20 Z M62 20 Q82 4 98 14 Q80 30 62 20 Z" fill="{MOSS}" {S}/>'
def herb(c): return f'<path d="M64 118 V44" {S}/>' + "".join(f'<path d="M64 {96 - 20 * i} Q{40 if i % 2 else 88} {84 - 20 * i} {30 if i % 2 else 98} {92 - 20 * i} Q{50 if i % 2 else 78} {102 - 20 * i} 64 {96 - 20 * i} Z" fill="{c}" {S}/>' for i in range(3)) + f'<circle cx="64" cy="36" r="10" fill="{VERMILION}" {S}/>'
def powder(c): return f'<path d="M24 70 Q64 40 104 70 L96 100 Q64 114 32 100 Z" fill="{PAPER}" {S}/><path d="M40 68 Q64 50 88 68 Q64 78 40 68 Z" fill="{c}" {S}/><path d="M56 40 L54 30 M68 36 L72 24 M80 44 L88 36" stroke="{c}" stroke-width="4"/>'
def oil(c): return f'<path d="M40 40 H88 Q104 72 88 108 H40 Q24 72 40 40 Z" fill="{c}" {S}/><path d="M56 40 V24 H72 V40" fill="{WOOD}" {S}/><path d="M76 70 Q84 60 78 52 Q66 62 76 70 Z" fill="{PAPER}" {S}/>'
def purse(c): return f'<path d="M36 44 Q20 100 64 110 Q108 100 92 44 Z" fill="{c}" {S}/><path d="M36 44 Q64 30 92 44" fill="none" stroke="{GOLD}" stroke-width="6"/><path d="M48 36 Q40 24 50 18 M80 36 Q88 24 78 18" fill="none" {S}/><circle cx="64" cy="80" r="12" fill="{GOLD}" {S}/><rect x="60" y="76" width="8" height="8" fill="{INK}"/>'
def rice_bushel(c): return f'<path d="M18 44 Q64 24 110 44 Q118 78 110 100 Q64 120 18 100 Q10 78 18 44 Z" fill="{STRAW}" {S}/><path d="M30 46 Q26 76 30 104 M98 46 Q102 76 98 104" fill="none" stroke="{c}" stroke-width="6"/><path d="M18 72 Q64 88 110 72" fill="none" stroke="{c}" stroke-width="6"/><path d="M40 38 Q64 44 88 38" fill="none" stroke="{WOOD}" stroke-width="2"/>'
def charm_revival(c): return f'<path d="M34 30 Q34 18 64 18 Q94 18 94 30 V106 H34 Z" fill="{c}" {S}/><path d="M64 18 Q56 6 48 10 M64 18 Q72 6 80 10" fill="none" stroke="{GOLD}" stroke-width="4"/><rect x="46" y="40" width="36" height="50" fill="{PAPER}" {S}/><path d="M64 48 V82 M54 58 H74 M56 72 H72" stroke="{c}" stroke-width="4"/>'
def key(c): return f'<circle cx="40" cy="44" r="22" fill="{c}" {S}/><circle cx="40" cy="44" r="9" fill="{PAPER}" {S}/><path d="M56 60 L104 108 M88 92 L98 82 M98 102 L108 92" stroke="{INK}" stroke-width="14" stroke-linecap="round"/><path d="M56 60 L104 108 M88 92 L98 82 M98 102 L108 92" stroke="{c}" stroke-width="7" stroke-linecap="round"/>'
def lockpick(c): return f'<path d="M26 100 L86 40 Q96 30 100 40 L94 46 M38 108 L96 50 L104 56" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/><path d="M26 100 L86 40 Q96 30 100 40 L94 46 M38 108 L96 50 L104 56" fill="none" stroke="{STEEL}" stroke-width="4" stroke-linecap="round"/><circle cx="30" cy="104" r="14" fill="{c}" {S}/>'
def letter(c): return f'<rect x="18" y="34" width="92" height="60" fill="{PAPER}" {S}/><path d="M18 34 L64 70 L110 34" fill="none" {S}/><circle cx="64" cy="70" r="12" fill="{c}" {S}/>'
def koban(c): return f'<ellipse cx="64" cy="64" rx="34" ry="48" fill="{c}" {S}/><ellipse cx="64" cy="64" rx="24" ry="38" fill="none" stroke="{INK}" stroke-width="2"/>' + "".join(f'<path d="M48 {40 + 10 * i} H80" stroke="{WOOD}" stroke-width="2"/>' for i in range(5))
def painting(c): return f'<rect x="28" y="12" width="72" height="104" fill="{PAPER}" {S}/><rect x="22" y="8" width="84" height="8" rx="3" fill="{WOOD}" {S}/><rect x="22" y="112" width="84" height="8" rx="3" fill="{WOOD}" {S}/><path d="M40 90 L56 60 L66 76 L78 52 L90 90 Z" fill="{c}" {S}/><circle cx="80" cy="32" r="8" fill="{VERMILION}"/>'
def ingot(c): return f'<path d="M20 84 L36 50 H92 L108 84 Z" fill="{c}" {S}/><path d="M36 50 L44 70 H84 L92 50 M44 70 L36 84 M84 70 L92 84" fill="none" {S}/>'
def ore(c): return f'<path d="M22 86 L34 44 L62 28 L96 40 L108 80 L78 104 L40 102 Z" fill="{IRON}" {S}/><path d="M48 56 L58 48 L66 60 Z M76 70 L90 64 L86 80 Z M44 80 L54 76 L52 90 Z" fill="{c}" {S}/>'
def incense(c): return "".join(f'<path d="M{52 + 12 * i} 116 L{56 + 8 * i} 36" stroke="{INK}" stroke-width="8" stroke-linecap="round"/><path d="M{52 + 12 * i} 116 L{56 + 8 * i} 36" stroke="{c}" stroke-width="4" stroke-linecap="round"/>' for i in range(3)) + f'<path d="M58 30 Q52 18 60 10 M72 30 Q78 18 70 8" fill="none" stroke="{INDIGO}" stroke-width="3"/><rect x="44" y="96" width="40" height="8" fill="{VERMILION}" {S}/>'

DRAWINGS = {
    "katana": (katana, GOLD), "katana_fine": (katana, VERMILION), "wakizashi": (wakizashi, GOLD), "tanto": (tanto, IRON),
    "nodachi": (nodachi, GOLD), "tessen": (tessen, INDIGO), "kanabo": (kanabo, WOOD), "yari": (yari, VERMILION),
    "naginata": (naginata, GOLD), "kusarigama": (kusarigama, IRON), "yumi": (yumi, VERMILION), "shuriken": (shuriken, INK),
    "arrows": (arrows, PAPER), "arrows_broad": (arrows, VERMILION), "arrow_bundle": (arrow_bundle, PAPER),
    "tatami": (tatami, INDIGO), "kusari": (kusari, IRON), "do": (do, VERMILION), "sode": (sode, INDIGO),
    "jingasa": (jingasa, INK), "kabuto": (kabuto, INDIGO),
    "ring_jade": (ring, JADE), "ring_iron": (ring, IRON), "beads_coral": (beads, CORAL), "cord_red": (cord, VERMILION),
    "mask_tengu": (mask_tengu, VERMILION), "mask_oni": (mask_oni, INDIGO), "sandals": (sandals, STRAW), "geta": (geta, WOOD),
    "gunbai": (gunbai, INK), "burner": (burner, GOLD), "lantern": (lantern, VERMILION), "mirror": (mirror, WOOD),
    "abacus": (abacus, VERMILION), "neko": (neko, VERMILION), "sutra": (scroll, INDIGO), "gem_tiger": (gem, GOLD),
    "feather": (feather, WOOD), "bell": (bell, GOLD), "cloak": (cloak, INDIGO), "tsuba": (tsuba, IRON), "menuki": (menuki, GOLD),
    "pack_small": (pack_small, INDIGO), "pack_box": (pack_box, VERMILION),
    "onigiri": (onigiri, INK), "miso": (miso, PAPER), "bandage": (bandage, VERMILION), "tea": (tea, MOSS), "matcha": (matcha, INK),
    "sake": (sake, INDIGO), "ginseng": (root, STRAW), "elixir_red": (elixir_red, VERMILION), "tonic_iron": (tonic, IRON),
    "scroll_war": (scroll, VERMILION), "tonic_hawk": (tonic, WOOD), "tonic_cat": (tonic, GOLD), "tonic_wind": (tonic, INDIGO),
    "herb_frog": (herb, MOSS), "powder": (powder, INDIGO), "oil_rust": (oil, WOOD), "oil_cursed": (oil, INK),
    "purse": (purse, VERMILION), "rice_bushel": (rice_bushel, WOOD), "charm_revival": (charm_revival, VERMILION),
    "key_bronze": (key, "#B87333"), "key_silver": (key, STEEL), "key_gold": (key, GOLD), "lockpick": (lockpick, WOOD),
    "letter": (letter, VERMILION), "koban": (koban, GOLD), "painting": (painting, INDIGO), "ingot": (ingot, IRON),
    "ore": (ore, "#4E9A83"), "incense": (incense, MOSS),
}


def svg(body, size=128):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="{size}" height="{size}">\n'
            f'<circle cx="64" cy="64" r="60" fill="{PAPER}" stroke="{INK}" stroke-width="3"/>\n{body}\n</svg>\n')


ATLAS_SIZE = 96  # layout pixels, as a selector's option shows it
# An empty ready slot: a faint ring.
EMPTY_SLOT = f'<circle cx="64" cy="64" r="30" fill="none" stroke="{INK}" stroke-width="4" stroke-dasharray="8 8" opacity="0.4"/>'
# The rim that an item's quality lays round its disc, from the plainest up; the finest add a second, inner ring.
QUALITY_RIMS = {
    "None": (IRON, 3, False), "Low": (WOOD, 4, False), "Regular": (STRAW, 5, False), "Superior": (MOSS, 6, False),
    "Masterful": (INDIGO, 6, False), "Magnificent": (VERMILION, 7, False), "Demonic": ("#5A1E2E", 7, True),
    "Mythical": (JADE, 7, True), "Imperial": (GOLD, 8, True), "Celestial": ("#F7F1DE", 8, True),
}
# A broken thing: a vermilion seal with a crack through it, in the disc's lower right.
BROKEN_TAG = (f'<circle cx="98" cy="98" r="24" fill="{VERMILION}" stroke="{INK}" stroke-width="4"/>'
              f'<path d="M90 80 L100 94 L92 100 L104 116" fill="none" stroke="{PAPER}" stroke-width="6" '
              f'stroke-linejoin="round" stroke-linecap="round"/>')


def bare(body, size):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="{size}" height="{size}">\n'
            f'{body}\n</svg>\n')


def frame(colour, width, inner):
    ring = f'<circle cx="64" cy="64" r="{62 - width / 2}" fill="none" stroke="{INK}" stroke-width="{width + 4}"/>'
    ring += f'<circle cx="64" cy="64" r="{62 - width / 2}" fill="none" stroke="{colour}" stroke-width="{width}"/>'
    if inner:
        ring += f'<circle cx="64" cy="64" r="{56 - width}" fill="none" stroke="{colour}" stroke-width="2"/>'
    return ring


# What an empty equipment cell of the sheet shows: a faint drawing of what goes there, by slot type.
SILHOUETTES = {
    "Weapon": "katana", "Ready": "onigiri", "Helm": "jingasa", "Armor": "tatami", "Shoulder": "sode",
    "Backpack": "pack_small", "Neck": "beads_coral", "Finger": "ring_jade", "Waist": "cord_red", "Face": "mask_tengu",
    "Feet": "sandals", "Miscellaneous": "neko", "Fan": "tessen", "Body": "cloak",
}


def silhouette(sprite):
    draw, _ = DRAWINGS[sprite]
    return bare(f'<g opacity="0.16">{draw(INK)}</g>', ATLAS_SIZE)


def all_kinds(c):
    return "".join(f'<rect x="{26 + 42 * (i % 2)}" y="{26 + 42 * (i // 2)}" width="34" height="34" rx="6" fill="{c if i % 3 else GOLD}" {S}/>'
                   for i in range(4))


# A shop's filter categories, each drawn as a thing of its kind.
CATEGORIES = {
    "category_all": (all_kinds, INDIGO), "category_weapon": (katana, GOLD), "category_armor": (do, VERMILION),
    "category_apparel": (mask_tengu, VERMILION), "category_consumable": (onigiri, INK),
    "category_fetish": (ring, JADE), "category_sundry": (lantern, VERMILION), "category_craft": (ingot, IRON),
    "category_food": (miso, PAPER), "category_drink": (tea, MOSS), "category_herb": (herb, MOSS),
    "category_pack": (pack_small, INDIGO), "category_attire": (sandals, STRAW), "category_precious": (koban, GOLD),
    "category_potion": (tonic, VERMILION), "category_charm": (charm_revival, VERMILION),
    "category_scroll": (scroll, INDIGO), "category_tool": (lockpick, WOOD),
}


def main():
    catalogue = ET.parse(ROOT / "content/resources/xml/Items.xml").getroot()
    folder = ROOT / "content/resources/Items"
    atlas = ROOT / "content/ui/atlases/items"
    atlas.mkdir(parents=True, exist_ok=True)
    (atlas / "GUI_inventory_none.svg").write_text(svg(EMPTY_SLOT, ATLAS_SIZE))
    (atlas / "GUI_Item_None.svg").write_text(bare("", ATLAS_SIZE))
    (atlas / "GUI_Item_broken_tag.svg").write_text(bare(BROKEN_TAG, ATLAS_SIZE))
    for quality, rim in QUALITY_RIMS.items():
        (atlas / f"GUI_Frame_Slot_{quality}.svg").write_text(bare(frame(*rim), ATLAS_SIZE))
    for slot, sprite in SILHOUETTES.items():
        (atlas / f"GUI_Slot_{slot}.svg").write_text(silhouette(sprite))
    for row in catalogue.iter("Item"):
        sprite = row.findtext("SpriteIconName")
        draw, colour = DRAWINGS[sprite]
        path = folder / row.findtext("Type") / f"{sprite}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(svg(draw(colour)))
        (atlas / f"{sprite}.svg").write_text(svg(draw(colour), ATLAS_SIZE))
    categories = ROOT / "content/ui/atlases/categories"
    categories.mkdir(parents=True, exist_ok=True)
    for sprite, (draw, colour) in CATEGORIES.items():
        (categories / f"{sprite}.svg").write_text(svg(draw(colour), 64))


if __name__ == "__main__":
    main()
