#!/usr/bin/env python3
"""Turns the gathered reference data (cores.csv, materials.csv, wires.csv with SOURCES.md)
into the program's compact tab-separated catalogue files under resources/catalogue/.

    scripts/import_catalogue.py SOURCE_FOLDER [OUTPUT_FOLDER]

Only the columns the program uses are kept, with their provenance. The corrections below
are the data errors of the sources that the evidence supports; each is written into the
row's note, so the program and the reader see what was changed.
"""
import csv
import math
import pathlib
import shutil
import sys

MAS_SHAPES = "MAS-S"


def number(text):
    """Shortest text of a number as the sources give it; empty stays empty."""
    text = text.strip()
    if not text:
        return ""
    value = float(text)
    out = ("%.6g" % value) if abs(value) < 1e6 else ("%.0f" % value)
    return out


def write(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\t".join(header) + "\n")
        for row in rows:
            cells = [str(row.get(column, "")) for column in header]
            for cell in cells:
                assert "\t" not in cell and "\n" not in cell, cell
            out.write("\t".join(cells) + "\n")


CORE_HEADER = ["name", "kind", "family", "aliases", "od_mm", "id_mm", "h_mm", "a_mm", "b_mm",
               "c_mm", "d_mm", "e_mm", "f_mm", "ae_mm2", "le_mm", "ve_mm3", "amin_mm2",
               "params", "source", "notes", "correction"]

FAMILY = {"T (toroid)": "T", "E": "E", "EF (per MAS alias)": "EF",
          "ETD (round centre leg)": "ETD", "U": "U"}


def params_status(status):
    if status.startswith("read"):
        return "read"
    if status.startswith("computed-approx"):
        return "approx"
    return status  # computed, none


def ring_parameters(od, inner, h):
    """IEC 60205 ring of rectangular section: le, Ae, Ve, Amin (mm, mm², mm³)."""
    r2, r1 = od / 2, inner / 2
    ln = math.log(r2 / r1)
    le = 2 * math.pi * ln / (1 / r1 - 1 / r2)
    ae = h * ln * ln / (1 / r1 - 1 / r2)
    return le, ae, le * ae, h * (r2 - r1)


def segment_parameters(segments):
    """IEC 60205: le, Ae from the core constants C1 = sum(l/A) and C2 = sum(l/A^2) of the
    magnetic path's uniform segments (length mm, area mm^2)."""
    c1 = sum(length / area for length, area in segments)
    c2 = sum(length / area / area for length, area in segments)
    return c1 * c1 / c2, c1 / c2


def e_pair_parameters(b, c, d, e, f, centre_area, outer_area):
    """IEC 60205 segments of a pair of E halves (rules 2.4-2.6), half the flux through each
    side: le, Ae, Ve, Amin (mm, mm^2, mm^3, mm^2). The legs are given by their areas (the
    centre leg whole, both outer legs together); a corner is the mean circular path between
    the centres of area of its two sections, with their mean area, a leg of area S taken as
    a rectangle S / C wide."""
    back = b - d                     # thickness of each half's back
    back_area = 2 * c * back         # both sides in parallel
    outer_width = outer_area / (2 * c)
    centre_width = centre_area / c
    segments = [
        (2 * d, centre_area),
        (2 * d, outer_area),
        (e - f, back_area),
        (math.pi * (outer_width + back) / 4, (outer_area + back_area) / 2),
        (math.pi * (centre_width / 2 + back) / 4, (centre_area + back_area) / 2),
    ]
    le, ae = segment_parameters(segments)
    return le, ae, le * ae, min(centre_area, outer_area, back_area)


def e_parameters(a, b, c, d, e, f):
    """E and EF pair: rectangular legs."""
    return e_pair_parameters(b, c, d, e, f, c * f, c * (a - e))


def etd_parameters(a, b, c, d, e, f):
    """ETD pair: a round centre leg of diameter F, and outer legs whose inner faces are arcs
    of diameter E about the centre leg's axis, so each is the strip from the arc to A/2
    over the depth C."""
    r, y = e / 2, c / 2
    inside_arc = y * math.sqrt(r * r - y * y) + r * r * math.asin(y / r)  # for |y'| < C/2
    outer_area = 2 * (c * a / 2 - inside_arc)
    return e_pair_parameters(b, c, d, e, f, math.pi * f * f / 4, outer_area)


def check_e_rule(row):
    """The gathered E and EF rows' computed parameters are those of e_parameters to their
    four figures: the ETD cores get the same rule, not a look-alike."""
    dims = [float(row[k + "_mm"]) for k in "ABCDEF"]
    for got, column in zip(e_parameters(*dims), GATHERED_PARAMETERS):
        given = float(row[column])
        assert abs(got / given - 1) < 1e-3, (row["name"], column, got, given)


# le, Ae, Ve, Amin: the gathered table's columns and the catalogue's.
GATHERED_PARAMETERS = ["le_mm", "Ae_mm2", "Ve_mm3", "Amin_mm2"]
PARAMETER_ORDER = ["le_mm", "ae_mm2", "ve_mm3", "amin_mm2"]


def computed_etd(row, out):
    """ETD cores: the source gives no effective parameters; they are computed here."""
    dims = [float(row[k + "_mm"]) for k in "ABCDEF"]
    for column, value in zip(PARAMETER_ORDER, etd_parameters(*dims)):
        out[column] = number("%.4g" % value)
    out["params"] = "computed"
    out["notes"] = "; ".join(p for p in (out["notes"], "le, Ae, Ve, Amin computed here "
                                         "(IEC 60205, round centre leg)") if p)
    return out


def fix_core(row, out):
    """Corrections the evidence supports."""
    if row["name"] == "T 34/20.5/12.5":
        # The published le and Ae (TDK R34.0X20.5X12.5, measured core of the MagNet set)
        # agree with the designation's 12.5 mm to four figures; MAS's 12.0 mm gives an Ae
        # 4 % low. The height is the designation's.
        out["h_mm"] = "12.5"
        le, ae, ve, amin = ring_parameters(34, 20.5, 12.5)
        out["amin_mm2"] = number("%.4g" % amin)
        out["notes"] = ("H 12.5 mm as designated and as the published le/Ae confirm "
                        "(MAS: 12.0); Ae, le published, Ve = le*Ae")
        out["correction"] = ("высота 12,5 мм, как в обозначении и в опубликованных le и Ae "
                             "(в MAS 12,0 мм)")
    # Aliases that name another core: R 34/19/12 is T 34/19/12 (33.66/19.4/11.5), not
    # T 36/21/12 (36.7/21.54/11.35); E 34.6/9 fits both E 34/14/9 and E 34.6/14.3/9.3 and
    # stays with the one whose name it repeats. A name must find one core.
    wrong_aliases = {"T 36/21/12": "R 34/19/12", "E 34/14/9": "E 34.6/9"}
    if row["name"] in wrong_aliases:
        drop = wrong_aliases[row["name"]]
        out["aliases"] = "; ".join(a.strip() for a in row["aliases"].split(";")
                                   if a.strip() != drop)
        out["notes"] = "; ".join(p for p in (out["notes"], "alias %s dropped: it names "
                                             "another core" % drop) if p)
        out["correction"] = "обозначение %s убрано: оно относится к другому сердечнику" % drop
    return out


def cores(source):
    rows = []
    for row in csv.DictReader(open(source / "cores.csv", encoding="utf-8")):
        out = {
            "name": row["name"],
            "kind": row["family"],
            "family": FAMILY[row["subfamily"]],
            "aliases": row["aliases"],
            "od_mm": number(row["OD_mm"]), "id_mm": number(row["ID_mm"]),
            "h_mm": number(row["H_mm"]),
            "a_mm": number(row["A_mm"]), "b_mm": number(row["B_mm"]),
            "c_mm": number(row["C_mm"]), "d_mm": number(row["D_mm"]),
            "e_mm": number(row["E_mm"]), "f_mm": number(row["F_mm"]),
            "ae_mm2": number(row["Ae_mm2"]), "le_mm": number(row["le_mm"]),
            "ve_mm3": number(row["Ve_mm3"]), "amin_mm2": number(row["Amin_mm2"]),
            "params": params_status(row["params_status"]),
            "source": MAS_SHAPES + (("; " + row["pub_source"]) if row["pub_source"] else ""),
            "notes": "; ".join(part for part in (row["dim_basis"] if "MIN" in row["dim_basis"]
                                                 or "swapped" in row["dim_basis"]
                                                 or "MAS min" in row["dim_basis"] else "",
                                                 row["notes"]) if part),
        }
        if row["family"] == "E" and out["params"] in ("computed", "approx"):
            check_e_rule(row)
        if out["family"] == "ETD" and out["params"] == "none":
            out = computed_etd(row, out)
        rows.append(fix_core(row, out))
    names = [r["name"] for r in rows]
    assert len(names) == len(set(names)), "core names repeat"
    return rows


MATERIAL_HEADER = ["material", "maker", "kind", "composition", "mu_i", "mu_i_basis",
                   "bsat_25c_mt", "bsat_100c_mt", "curie_c", "density_kg_m3", "f_min_hz",
                   "f_max_hz"]
for n in (1, 2, 3):
    MATERIAL_HEADER += ["sm%d_%s" % (n, c) for c in
                        ("fmin_hz", "fmax_hz", "k", "alpha", "beta", "ct0", "ct1", "ct2")]
MATERIAL_HEADER += ["igse_ki", "igse_alpha", "igse_beta", "source", "notes", "correction"]


def fix_material(row, out):
    notes = []
    corrections = []  # the same, in the program's language, for its dialogs
    if row["material"] == "N27" and row["composition_mas"] == "NiZn":
        # Every other figure of the row is that of a MnZn power ferrite (Bsat 500 mT at
        # 25 °C, Curie point 220 °C, 25-150 kHz) and so are the maker's other N grades.
        out["composition"] = "MnZn"
        notes.append("composition MnZn (MAS: NiZn; every other figure is a MnZn power ferrite's)")
        corrections.append("состав MnZn (в MAS ошибочно NiZn)")
    if row["material"] == "3F3" and float(row["Bsat_100C_mT"]) > float(row["Bsat_25C_mT"]):
        # A ferrite's saturation falls as it warms towards its Curie point: every other
        # ferrite here loses 60-230 mT from 25 to 100 °C. The two values are swapped.
        out["bsat_25c_mt"], out["bsat_100c_mt"] = out["bsat_100c_mt"], out["bsat_25c_mt"]
        notes.append("Bsat 25/100 C swapped back (MAS gives 370/440 mT)")
        corrections.append("Bsat при 25 и 100 °C переставлены на места (в MAS 370 и 440 мТл)")
    if row["material"] == "3C94" and row["igse_ki"]:
        # The fit gives ten times the loss of the other MnZn power ferrites and more than
        # MagNet's own measured maximum: the coefficients are not used. No source gives
        # the right k_i, so they are left out rather than mended.
        for c in ("igse_ki", "igse_alpha", "igse_beta"):
            out[c] = ""
        notes.append("MagNet iGSE fit left out (10x the loss of its peers, above the "
                     "measured range)")
        corrections.append("коэффициенты потерь iGSE из MagNet не взяты: они дают потери "
                           "в 10 раз выше, чем у подобных ферритов")
    if row["material"] in ("3F3", "N30"):
        notes.append("MAS Steinmetz ranges disagree at their shared 100 kHz boundary "
                     "(3F3 3.9x, N30 1.5x); kept as published")
        corrections.append("формулы потерь MAS расходятся на общей границе 100 кГц "
                           "(3F3 в 3,9 раза, N30 в 1,5 раза); взяты как есть")
    out["notes"] = "; ".join(notes)
    out["correction"] = "; ".join(corrections)
    return out


def materials(source):
    rows = []
    for row in csv.DictReader(open(source / "materials.csv", encoding="utf-8")):
        mu = row["mu_i_magnet"] or row["mu_i_mas_25C"]
        out = {
            "material": row["material"], "maker": row["maker"], "kind": row["kind"],
            "composition": row["composition_mas"],
            "mu_i": number(mu),
            "mu_i_basis": "MagNet nominal" if row["mu_i_magnet"] else "MAS 25 C",
            "bsat_25c_mt": number(row["Bsat_25C_mT"]),
            "bsat_100c_mt": number(row["Bsat_100C_mT"]),
            "curie_c": number(row["curie_C"]), "density_kg_m3": number(row["density_kg_m3"]),
            "f_min_hz": number(row["f_min_Hz_magnet"]),
            "f_max_hz": number(row["f_max_Hz_magnet"]),
            "igse_ki": row["igse_ki"], "igse_alpha": row["igse_alpha"],
            "igse_beta": row["igse_beta"],
            "source": row["sources"],
        }
        for n in (1, 2, 3):
            for c, src in (("fmin_hz", "fmin_Hz"), ("fmax_hz", "fmax_Hz"), ("k", "k"),
                           ("alpha", "alpha"), ("beta", "beta"), ("ct0", "ct0"),
                           ("ct1", "ct1"), ("ct2", "ct2")):
                out["sm%d_%s" % (n, c)] = row["sm%d_%s" % (n, src)]
        rows.append(fix_material(row, out))
    # The powder cores' "magnetics" fit (no stated units or form) and the loss factor are
    # not carried: nothing may use them before they are checked against the maker.
    return rows


WIRE_HEADER = ["designation", "standard", "cu_d_mm", "cu_d_min_mm", "cu_d_max_mm",
               "od_g1_max_mm", "od_g2_max_mm", "od_g3_max_mm", "od_single_mm", "od_heavy_mm",
               "section_mm2", "r20_ohm_m", "awg", "source", "notes"]


def wires(source):
    rows = []
    for row in csv.DictReader(open(source / "wires.csv", encoding="utf-8")):
        iec = row["standard"].startswith("IEC")
        rows.append({
            "designation": row["designation"],
            "standard": "IEC 60317" if iec else "AWG",
            "cu_d_mm": number(row["nominal_cu_d_mm"]),
            "cu_d_min_mm": number(row["cu_d_min_mm"]),
            "cu_d_max_mm": number(row["cu_d_max_mm"]),
            "od_g1_max_mm": number(row["od_g1_max_mm"]),
            "od_g2_max_mm": number(row["od_g2_max_mm"]),
            "od_g3_max_mm": number(row["od_g3_max_mm"]),
            "od_single_mm": number(row["awg_od_single_max_mm"] or row["awg_od_single_nom_mm"]),
            "od_heavy_mm": number(row["awg_od_heavy_max_mm"] or row["awg_od_heavy_nom_mm"]),
            "section_mm2": number(row["cross_section_mm2_derived"]),
            "r20_ohm_m": number(row["R20_ohm_per_m_derived"]),
            "awg": row["nearest_awg"] if (not iec or row["awg_coincides"] == "yes") else "",
            "source": row["sources"].replace("(GOST R IEC 60317-0-1-2022 table 1)", "").strip(),
            "notes": "R20 from pure-copper resistivity (approximate)",
        })
    return rows


def loss_curves(source, target):
    """The makers' loss curves are taken as gathered (already thinned, one CSV a material named
    as in materials.tsv, with their README); only checked for their columns."""
    if not source.is_dir():
        return
    target.mkdir(parents=True, exist_ok=True)
    for path in sorted(source.glob("*.csv")):
        with open(path, encoding="utf-8") as f:
            header = next(csv.reader(f))
        if header != LOSS_CURVE_HEADER:
            sys.exit("%s: expected the columns %s" % (path, ",".join(LOSS_CURVE_HEADER)))
        shutil.copyfile(path, target / path.name)
    shutil.copyfile(source / "README.md", target / "README.md")


LOSS_CURVE_HEADER = ["frequency_hz", "flux_density_peak_t", "temperature_c", "loss_w_m3"]


def main():
    source = pathlib.Path(sys.argv[1])
    target = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else (
        pathlib.Path(__file__).resolve().parent.parent / "resources" / "catalogue")
    write(target / "cores.tsv", CORE_HEADER, cores(source))
    write(target / "materials.tsv", MATERIAL_HEADER, materials(source))
    write(target / "wires.tsv", WIRE_HEADER, wires(source))
    loss_curves(source / "loss-curves", target / "loss-curves")


if __name__ == "__main__":
    main()
