/*
 * Builds the reference list of electrical formulas as ready-to-show text and supplies the text
 * helpers that work on it. getCalcItems takes a localization object and returns 65 items by value;
 * formulas are mostly literals, while headings and explanations mostly come from the localization.
 * The functions in the formulas namespace read items without changing them: a search test, two
 * plain-text joins and two helpers for lines wrapped in dollar signs. No state is kept between
 * calls. The one rule of order is that isLatexLine has to accept a line before
 * stripLatexDelimiters cuts it.
 */
#include "screens/electric/electric_formulas.h"

#include "l10n/app_localizations.h"

namespace {

// The text with only its first lower-case "n" replaced by the digit.
QString firstNReplaced(QString text, QChar digit)
{
    // The search is case-sensitive and runs from the left. In "n. branch" it finds index 0 and
    // leaves the n inside "branch" alone; replacing every n would damage the word itself. A
    // localized text passed in therefore has to carry its placeholder ahead of any other
    // lower-case n.
    const qsizetype at = text.indexOf(u'n');
    // indexOf gives -1 when there is no n, and writing at that index would be out of range, so
    // such a text passes through as it is. The parameter is taken by value, so the caller's string
    // is not touched. One character replaces one character, which keeps the length the same and
    // limits the number to a single digit.
    if (at >= 0)
        text[at] = digit;
    // The akim_bolucu item calls this twice on the same localized text, once with 1 and once with
    // 2, and puts "I₁ : " or "I₂ : " in front. A text of "n. branch" thus yields "I₁ : 1. branch"
    // and "I₂ : 2. branch" from a single translation.
    return text;
}

// The text up to its first colon, blanks before it kept; the whole text without a colon.
QString beforeColon(const QString &text)
{
    // The earliest colon decides, so "a: b: c" gives "a". A colon at index 0 leaves nothing in
    // front of it and gives an empty string.
    const qsizetype at = text.indexOf(u':');
    // left(at) takes the characters before index at, so the colon itself is dropped: in "Vm :
    // peak" it stands at 3 and "Vm " comes back. The gerilim_cevrimi_genlik item puts its own "U_P
    // : " or "U_RMS : " in front of the result, and the cut keeps a label inside the localized
    // text from adding a second colon to that line.
    return at < 0 ? text : text.left(at);
}

} // namespace

// An entry is a brace list in a fixed order: a language-independent string such as ohm1, the
// title, the subtitle, then sections made of a heading and its lines. The first three are all
// text, so swapping two of them still compiles and has to be caught by eye. Localized strings are
// fetched during this call; a list built before a language change keeps its old words, and the
// caller has to ask for a new one. The lines are display text that nothing here evaluates.
QList<CalcItem> getCalcItems(const AppLocalizations &l)
{
    // Several facts stand in more than one item and need to be edited together. The factors from
    // 120 mm² (0.90) to 300 mm² (0.72) are in both maks_kablo_uz_isc and min_kisa_devre_akimi. The
    // IEC fuse conditions are in kablo_boyutu_koordinasyon and sigorta_boyutu_full. LC resonance
    // is in rezonans_frekansi and lc_resonance_elec. Items whose subtitle is a literal formula,
    // such as calisma_akimi, reaktans and acisal_frekans, repeat in it what their own sections
    // say.
    QList<CalcItem> items;
    // The 65 equals the number of push_back calls below, so the list fills without growing on the
    // way. It is a capacity and not a limit: a 66th item would still be stored, at the price of a
    // reallocation. The numbers in the comments give the position and have no effect. What tells
    // items apart is the first string; all 65 differ, so an entry made by copying another needs a
    // new one to keep that true.
    items.reserve(65);
    // 1
    items.push_back({u"ohm1"_qs, l.calc_ohm1_title(), l.calc_ohm1_sub(),
        {
            {l.sect_basic(),
             {u"V = I·R"_qs,
                u"I = V/R"_qs,
                u"R = V/I"_qs}},
            {l.sect_power_rel(),
             {u"P = V·I = I²·R = V²/R"_qs}}
        }});
    // 2
    items.push_back({u"ohm2"_qs, l.calc_ohm2_title(), l.calc_ohm2_sub(),
        {
            {l.sect_basic(),
             {u"R = ρ·L/A"_qs,
                l.txt_rho_copper()}},
            {l.sect_temp(),
             {u"R_T = R_20[1 + α(T−20°C)]  (Cu α≈0.00393/°C)"_qs}}
        }});
    // 3
    items.push_back({u"akim"_qs, l.calc_current_title(), l.calc_current_sub(),
        {
            {l.sect_dc(),
             {u"I = P / U"_qs,
                u"I = √(P / R)"_qs,
                u"I = U / R"_qs}},
            {l.sect_ac_1ph(),
             {u"I = P / (U₀ · cos φ)"_qs,
                u"I = U₀ / Z"_qs,
                u"I = S / U₀"_qs,
                u"I = Q / (U₀ · sin φ)"_qs}},
            {l.sect_ac_2ph(),
             {u"I = P / (U* · cos φ)"_qs,
                u"I = U* / Z"_qs,
                u"I = S / U*"_qs,
                u"I = Q / (U* · sin φ)"_qs}},
            {l.sect_ac_3ph(),
             {u"I = P / (√3 · U · cos φ)"_qs,
                u"I = S / (√3 · U)"_qs,
                u"I = Q / (√3 · U · sin φ)"_qs,
                u"I = U / (√3 · Z)"_qs}},
            {l.sect_legend(),
             {l.legend_i(),
                l.legend_p(),
                l.legend_s(),
                l.legend_q(),
                l.legend_u0(),
                l.legend_u(),
                l.legend_r(),
                l.legend_z(),
                l.legend_cosphi()}}
        }});
    // 4
    items.push_back({u"guc"_qs, l.calc_power_title(), l.calc_power_sub(),
        {
            {u"DC"_qs,
             {u"P = V·I"_qs}},
            {u"AC 1~"_qs,
             {u"P = V_rms·I_rms·cosφ"_qs,
                u"Q = V_rms·I_rms·sinφ"_qs,
                u"S = V_rms·I_rms"_qs}},
            {u"AC 3~"_qs,
             {u"P = √3·V_ll·I·cosφ"_qs,
                u"S = √3·V_ll·I"_qs}}
        }});
    // 5
    items.push_back({u"gerilim"_qs, l.calc_voltage_title(), l.calc_voltage_sub(),
        {
            {l.sect_dc(),
             {u"U = I · R"_qs,
                u"U = P / I"_qs,
                u"U = √(P · R)"_qs}},
            {l.sect_ac_1ph(),
             {u"U₀ = P / (I · cos φ)"_qs,
                u"U₀ = I · Z"_qs,
                u"U₀ = S / I"_qs}},
            {l.sect_ac_2ph(),
             {u"U* = P / (I · cos φ)"_qs,
                u"U* = I · Z"_qs,
                u"U* = S / I"_qs}},
            {l.sect_ac_3ph(),
             {u"U = P / (√3 · I · cos φ)"_qs,
                u"U = √3 · I · Z"_qs,
                u"U = S / (√3 · I)"_qs}},
            {l.sect_legend(),
             {l.legend_u(),
                l.legend_u0(),
                l.legend_i(),
                l.legend_p(),
                l.legend_s(),
                l.legend_r(),
                l.legend_z(),
                l.legend_cosphi()}}
        }});
    // 6
    items.push_back({u"direnc"_qs, l.calc_resistance_title(), l.calc_resistance_sub(),
        {
            {l.sect_dc(),
             {u"R = U / I"_qs,
                u"R = P / I²"_qs,
                u"R = U² / P"_qs}},
            {l.sect_ac_1ph(),
             {u"Z = U₀ / I"_qs,
                u"R = Z · cos φ"_qs,
                u"R = P / I²"_qs}},
            {l.sect_ac_2ph(),
             {u"Z = U* / I"_qs,
                u"R = Z · cos φ"_qs,
                u"R = P / I²"_qs}},
            {l.sect_ac_3ph(),
             {u"Z = U / (√3 · I)"_qs,
                u"R = Z · cos φ"_qs,
                u"R = P / (3 · I²)"_qs}},
            {l.sect_legend(),
             {l.legend_r(),
                l.legend_z(),
                l.legend_u(),
                l.legend_u0(),
                l.legend_i(),
                l.legend_p(),
                l.legend_cosphi()}}
        }});
    // 7
    items.push_back({u"empedans"_qs, l.calc_impedance_title(), l.calc_impedance_sub(),
        {
            {l.sect_ac_1ph(),
             {u"Z = U₀ / I"_qs,
                u"Z = √(R² + X²)"_qs,
                u"Z = R / cos φ"_qs}},
            {l.sect_ac_2ph(),
             {u"Z = U* / I"_qs,
                u"Z = √(R² + X²)"_qs,
                u"Z = R / cos φ"_qs}},
            {l.sect_ac_3ph(),
             {u"Z = U / (√3 · I)"_qs,
                u"Z = √(R² + X²)"_qs,
                u"Z = R / cos φ"_qs}},
            {l.sect_legend(),
             {l.legend_z(),
                l.legend_u(),
                l.legend_u0(),
                l.legend_i(),
                l.legend_r(),
                l.legend_x(),
                l.legend_cosphi()}}
        }});
    // 8
    items.push_back({u"aktif_guc"_qs, l.calc_active_p_title(), l.calc_active_p_sub(),
        {
            {l.sect_dc(),
             {u"P = U · I"_qs,
                u"P = R · I²"_qs,
                u"P = U² / R"_qs}},
            {l.sect_ac_1ph(),
             {u"P = U₀ · I · cos φ"_qs,
                u"P = S · cos φ"_qs}},
            {l.sect_ac_2ph(),
             {u"P = U* · I · cos φ"_qs,
                u"P = S · cos φ"_qs}},
            {l.sect_ac_3ph(),
             {u"P = √3 · U · I · cos φ"_qs,
                u"P = 3 · U₀ · I · cos φ"_qs}},
            {l.sect_legend(),
             {l.legend_p(),
                l.legend_u(),
                l.legend_u0(),
                l.legend_i(),
                l.legend_r(),
                l.legend_s(),
                l.legend_cosphi()}}
        }});
    // 9
    items.push_back({u"reaktif_guc"_qs, l.calc_reactive_p_title(), l.calc_reactive_p_sub(),
        {
            {l.sect_ac_1ph(),
             {u"Q = U₀ · I · sin φ"_qs,
                u"Q = P · tan φ"_qs,
                u"Q = √(S² − P²)"_qs}},
            {l.sect_ac_2ph(),
             {u"Q = U* · I · sin φ"_qs,
                u"Q = P · tan φ"_qs}},
            {l.sect_ac_3ph(),
             {u"Q = √3 · U · I · sin φ"_qs,
                u"Q = P · tan φ"_qs,
                u"Q = √(S² − P²)"_qs}},
            {l.sect_legend(),
             {l.legend_q(),
                l.legend_p(),
                l.legend_s(),
                l.legend_u(),
                l.legend_u0(),
                l.legend_i(),
                l.desc_phi_current()}}
        }});
    // 10
    items.push_back({u"gorunur_guc"_qs, l.calc_apparent_p_title(), l.calc_apparent_p_sub(),
        {
            {l.sect_ac_1ph(),
             {u"S = U₀ · I"_qs,
                u"S = P / cos φ"_qs,
                u"S = √(P² + Q²)"_qs}},
            {l.sect_ac_2ph(),
             {u"S = U* · I"_qs,
                u"S = P / cos φ"_qs}},
            {l.sect_ac_3ph(),
             {u"S = √3 · U · I"_qs,
                u"S = P / cos φ"_qs,
                u"S = √(P² + Q²)"_qs}},
            {l.sect_legend(),
             {l.legend_s(),
                l.legend_p(),
                l.legend_q(),
                l.legend_u(),
                l.legend_u0(),
                l.legend_i(),
                l.legend_cosphi()}}
        }});
    // 11
    items.push_back({u"iletken_kesit"_qs, l.calc_cable_size_title(), l.calc_cable_size_sub(),
        {
            {l.sect_iec(),
             {u"Iᵦ ≤ I𝑧"_qs,
                u"ΔU ≤ ΔUmax"_qs,
                u""_qs,
                l.sect_notes(),
                u"• Iᵦ, I𝑧: "_qs + l.legend_ib() + u", "_qs + l.legend_iz(),
                u"• "_qs + l.txt_u_drop_desc()}},
            {l.sect_nec(),
             {u"I_non-cont + 1.25 · I_cont ≤ I𝑧"_qs,
                u"ΔU ≤ ΔUmax"_qs,
                u""_qs,
                l.sect_definitions(),
                u"• "_qs + l.txt_nec_cont(),
                u"• "_qs + l.txt_nec_noncont()}},
            {l.sect_cec(),
             {u"I_non-cont + (100/80) · I_cont ≤ I𝑧   (conduit)"_qs,
                u"I_non-cont + (100/70) · I_cont ≤ I𝑧   (free air)"_qs,
                u"ΔU ≤ ΔUmax"_qs,
                u""_qs,
                l.txt_cec_note()}},
            {l.sect_legend(),
             {l.legend_ib(),
                l.legend_iz(),
                l.txt_nec_cont(),
                l.txt_nec_noncont(),
                l.legend_du()}}
        }});
    // 12
    items.push_back({u"kablo_boyutu_koordinasyon"_qs, l.calc_protection_title(), l.calc_protection_sub(),
        {
            {l.sect_iec(),
             {l.txt_breaker(),
                u"Iᵦ ≤ Iₙ ≤ I𝑧"_qs,
                u""_qs,
                l.txt_fuse(),
                u"Iᵦ ≤ Iₙ ≤ 0.906 · I𝑧"_qs,
                u"I_f = 1.6 · Iₙ"_qs,
                u"I_f ≤ 1.45 · I𝑧"_qs,
                u""_qs,
                l.txt_v_drop(),
                u"ΔU ≤ ΔU_max"_qs}},
            {l.sect_nec(),
             {l.txt_breaker_fuse_80(),
                u"I_non-cont + 1.25 · I_cont ≤ Iₙ ≤ I𝑧"_qs,
                u""_qs,
                l.txt_breaker_fuse_100(),
                u"I_non-cont + I_cont ≤ Iₙ ≤ I𝑧"_qs,
                u""_qs,
                l.txt_v_drop(),
                u"ΔU ≤ ΔU_max"_qs}},
            {l.sect_cec(),
             {l.txt_breaker_fuse_80(),
                u"I_non-cont + 1.25 · I_cont ≤ Iₙ ≤ I𝑧"_qs,
                u""_qs,
                l.txt_breaker_fuse_100(),
                u"I_non-cont + I_cont ≤ Iₙ ≤ I𝑧"_qs,
                u""_qs,
                l.txt_v_drop(),
                u"ΔU ≤ ΔU_max"_qs}},
            {l.sect_legend(),
             {l.legend_ib(),
                l.legend_in(),
                l.legend_iz(),
                l.legend_if(),
                l.legend_du()}}
        }});
    // 13
    items.push_back({u"gerilim_dusumu"_qs, l.calc_vdrop_title(), l.calc_vdrop_sub(),
        {
            {l.sect_dc(),
             {u"ΔU = 2 * I * R * L"_qs}},
            {l.sect_ac_1ph() + u" / "_qs + l.sect_ac_2ph(),
             {u"ΔU = 2 * I * (R * cos φ + X * sin φ) * L"_qs}},
            {l.sect_ac_3ph(),
             {u"ΔU = √3 * I * (R * cos φ + X * sin φ) * L"_qs}},
            {l.sect_legend(),
             {l.legend_du(),
                l.legend_i(),
                u"R = "_qs + l.legend_r() + u" / km"_qs,
                l.legend_x(),
                l.legend_l()}}
        }});
    // 14
    items.push_back({u"maks_kablo_uz_dv"_qs, l.calc_max_len_v_title(), l.calc_max_len_v_sub(),
        {
            {l.sect_dc(),
             {u"L_max = ΔU · S / (2 · ρ · I)"_qs}},
            {l.sect_ac_1ph() + u" / "_qs + l.sect_ac_2ph(),
             {u"L_max = ΔU / (2 · I · (R · cos φ + X · sin φ))"_qs}},
            {l.sect_ac_3ph(),
             {u"L_max = ΔU / (√3 · I · (R · cos φ + X · sin φ))"_qs}},
            {l.sect_legend(),
             {l.legend_l(),
                l.legend_du(),
                l.legend_i(),
                l.legend_r(),
                l.legend_x(),
                l.legend_rho(),
                l.desc_sl_cross()}}
        }});
    // 15
    items.push_back({u"maks_kablo_uz_isc"_qs, l.calc_max_len_isc_title(), l.calc_max_len_isc_sub(),
        {
            {u"L–L"_qs,
             {u"L_max = (0.8 * U * S_L) / (1.5 * ρ * 2 * I_m)"_qs}},
            {u"L–N"_qs,
             {u"L_max = (0.8 * U₀ * S_L) / (1.5 * ρ * (S_L / S_N + 1) * I_m)"_qs}},
            {l.sect_reduction_factor(),
             {l.txt_table_header(),
                u"-----------|----------------"_qs,
                u"120 mm²    | 0.90"_qs,
                u"150 mm²    | 0.85"_qs,
                u"185 mm²    | 0.80"_qs,
                u"240 mm²    | 0.75"_qs,
                u"300 mm²    | 0.72"_qs}},
            {l.sect_legend(),
             {l.legend_l(),
                l.legend_im(),
                l.legend_u(),
                l.legend_u0(),
                l.legend_rho()}}
        }});
    // 16
    items.push_back({u"busbar_ampacity"_qs, l.calc_busbar_title(), l.calc_busbar_sub(),
        {
            {l.sect_formula(),
             {u"I = 24.9 * S^(0.5) * p^(0.39) *"_qs,
                u"        θ^(0.61) / √([1 + α (θ + 25) ρ]) *"_qs,
                u"        1 / √(R_ac / R_dc) *"_qs,
                u"        1 / √( 1 - (0.015 (θ + 25)) / 10 )"_qs}},
            {l.sect_legend(),
             {l.legend_i(),
                u"S = Area (cm²)"_qs,
                u"p = Perimeter (cm)"_qs,
                l.legend_busbar_theta(),
                u"α = Temp Coeff."_qs,
                u"ρ = Resistivity 20°C"_qs,
                u"R_ac/R_dc = Skin Effect"_qs}}
        }});
    // 17
    items.push_back({u"sigorta_boyutu_full"_qs, l.calc_fuse_size_title(), l.calc_fuse_size_sub(),
        {
            {l.sect_iec(),
             {l.txt_breaker() + u":"_qs,
                u"  I_b ≤ I_n ≤ I_z"_qs,
                u""_qs,
                l.txt_fuse() + u":"_qs,
                u"  I_b ≤ I_n ≤ 0.906 I_z"_qs,
                u"  I_f = 1.6 I_n"_qs,
                u"  I_f ≤ 1.45 I_z"_qs}},
            {l.sect_nec(),
             {l.txt_breaker_fuse_80() + u":"_qs,
                u"  I_non-cont + 1.25 I_cont ≤ I_n ≤ I_z"_qs,
                u""_qs,
                l.txt_breaker_fuse_100() + u":"_qs,
                u"  I_non-cont + I_cont ≤ I_n ≤ I_z"_qs}}
        }});
    // 18
    items.push_back({u"short_circuit_protection"_qs, l.calc_sc_prot_title(), l.calc_sc_prot_sub(),
        {
            {l.sect_formula(),
             {u"(I²t) ≤ K²S²"_qs,
                u""_qs,
                u"S_min = I × √t / K"_qs}},
            {l.sect_definitions(),
             {l.desc_i2t(),
                l.desc_k2s2(),
                l.desc_s_min(),
                u"I = "_qs + l.legend_i(),
                l.desc_time_t(),
                l.desc_k_const()}}
        }});
    // 19
    items.push_back({u"kablo_guc_kayiplari"_qs, l.calc_cable_loss_title(), l.calc_cable_loss_sub(),
        {
            {l.sect_formula(),
             {u"P = n · R · I²"_qs,
                u"R = ρ · L / S"_qs}},
            {l.sect_definitions(),
             {l.desc_loss_p(),
                l.desc_n_coeff(),
                l.legend_r(),
                l.legend_i(),
                l.legend_rho(),
                l.legend_l()}}
        }});
    // 20
    items.push_back({u"cable_temp_calc"_qs, l.calc_cable_temp_title(), l.calc_cable_temp_sub(),
        {
            {l.sect_overheating(),
             {u"Δθc = (θmax − θamb) · (Ic / Iz)²"_qs,
                u"θc = θamb + Δθc"_qs}},
            {l.sect_params(),
             {l.desc_delta_theta_c(),
                l.desc_theta_max(),
                l.desc_theta_amb(),
                l.desc_ic_load(),
                l.desc_iz_cap()}}
        }});
    // 21
    items.push_back({u"kablo_direnc_reaktans_empedans"_qs, l.calc_cable_rxz_title(), l.calc_cable_rxz_sub(),
        {
            {l.sect_formula(),
             {u"R = ρ · L / S"_qs,
                u"X = ω · L_ind = 2π · f · L_ind"_qs,
                u"Z = √(R² + X²)"_qs}},
            {l.sect_params(),
             {l.legend_rho(),
                l.legend_l(),
                l.legend_r(),
                u"X = "_qs + l.legend_x(),
                l.legend_z(),
                l.desc_freq()}}
        }});
    // 22
    items.push_back({u"topraklama_kacak"_qs, l.calc_earthing_title(), l.calc_earthing_sub(),
        {
            {l.sect_rod(),
             {u"Re = ρ / L"_qs}},
            {l.sect_rod_horiz(),
             {u"Re = 2 · ρ / L"_qs}},
            {l.sect_plate(),
             {u"Re = 0.8 · ρ / P"_qs}},
            {l.sect_column(),
             {u"Re = 0.366 · (ρ / L) · log10(3L / d)"_qs}},
            {l.sect_ring(),
             {u"Re = 2 · ρ / P"_qs}},
            {l.sect_mesh(),
             {u"Re = ρ / (4 · r)"_qs}},
            {l.sect_breaker_sens(),
             {u"Re ≤ UL / Idn"_qs}},
            {l.sect_definitions(),
             {l.desc_earth_res(),
                l.legend_rho(),
                l.legend_l(),
                l.desc_perimeter(),
                l.desc_radius(),
                l.desc_diameter(),
                l.desc_safe_volt(),
                l.desc_leak_curr()}}
        }});
    // 23
    items.push_back({u"kisa_devre_hat_uzeri"_qs, l.calc_sc_point_title(), l.calc_sc_point_sub(),
        {
            {l.sect_basic(),
             {u"Isc = c · U / (√3 · Zsc)"_qs,
                u"Zsc = √[(R0 + RL)² + (X0 + XL)²]"_qs}},
            {l.sect_l1_l2_l3(),
             {u"Isc = c · U / (√3 · ZL)"_qs}},
            {l.sect_ll_sc(),
             {u"Isc = c · U / (2 · ZL)"_qs}},
            {l.sect_ln_sc(),
             {u"Isc = c · U / (√3 · (ZL + ZN))"_qs}},
            {l.sect_definitions(),
             {u"Isc : "_qs + l.calc_sc_point_title() + u" (A)"_qs,
                u"c   : "_qs + l.desc_c_factor() + u" (≈ 1.05)"_qs,
                l.legend_u(),
                l.desc_zl_phase(),
                l.desc_zn_neutral(),
                l.legend_r(),
                u"X   : "_qs + l.legend_x()}}
        }});
    // 24
    items.push_back({u"trafo_merkezi_kisa_devre"_qs, l.calc_trafo_sc_title(), l.calc_trafo_sc_sub(),
        {
            {l.sect_formula(),
             {u"Ik3F = c · U2n / (√3 · ZTk)"_qs,
                u"ZTk  = √(RTk² + XTk²)"_qs,
                u"RTk  = Rknet + RCableMV + RTr + RCableLV"_qs,
                u"XTk  = Xknet + XCableMV + XTr + XCableLV"_qs}},
            {l.sect_definitions(),
             {l.desc_ik3f(),
                u"c      : "_qs + l.desc_c_factor() + u" (≈ 1.1)"_qs,
                l.desc_u2n(),
                l.desc_ztk_total(),
                l.desc_rknet(),
                l.desc_r_cable_mv(),
                l.desc_r_tr(),
                l.desc_r_cable_lv(),
                l.desc_xknet(),
                l.desc_x_cable_mv(),
                l.desc_x_tr(),
                l.desc_x_cable_lv()}}
        }});
    // 25
    items.push_back({u"notr_akimi"_qs, l.calc_neutral_current_title(), l.calc_neutral_current_sub(),
        {
            {l.sect_neutral_calc(),
             {u"IN = √(IA² + IB² + IC² − IA·IB − IB·IC − IC·IA)"_qs}},
            {l.sect_products(),
             {u"IA · IB"_qs,
                u"IB · IC"_qs,
                u"IC · IA"_qs}},
            {l.sect_definitions(),
             {l.desc_in_neutral(),
                l.desc_ia_phase()}}
        }});
    // 26
    items.push_back({u"ozdirenc"_qs, l.calc_resistivity_title(), u"ρ = ρ20 · [1 + α (T − 20)]   •   σ = 1 / ρ"_qs,
        {
            {l.sect_resistivity_calc(),
             {u"ρ = ρ20 · [1 + α (T − 20)]"_qs,
                u"R = ρ · L / A"_qs}},
            {l.sect_conductivity(),
             {u"σ = 1 / ρ"_qs,
                u"G = σ · A / L"_qs}},
            {l.sect_definitions(),
             {l.desc_rho_temp(),
                l.desc_rho_20(),
                l.desc_alpha_coeff(),
                l.desc_sigma(),
                l.desc_material_cu(),
                l.desc_material_al()}}
        }});
    // 27
    items.push_back({u"calisma_akimi"_qs, l.calc_operating_current_title(), u"Ib = Fc·P / (U₀·cos φ)   •   Ib = Fc·S / U₀"_qs,
        {
            {l.sect_ac_1ph(),
             {u"Ib = Fc · P / (U₀ · cos φ)"_qs}},
            {l.sect_ac_2ph(),
             {u"Ib = Fc · P / (U* · cos φ)"_qs}},
            {l.sect_ac_3ph(),
             {u"Ib = Fc · P / (√3 · U · cos φ)"_qs}},
            {l.sect_apparent_power(),
             {u"Ib = Fc · S / U₀"_qs,
                u"Ib = Fc · S / (√3 · U)"_qs}},
            {l.sect_definitions(),
             {u"Ib : "_qs + l.calc_operating_current_title() + u" (A)"_qs,
                l.desc_fc_factor(),
                l.legend_p(),
                l.legend_s(),
                l.legend_u0(),
                l.legend_u(),
                l.legend_cosphi()}}
        }});
    // 28
    items.push_back({u"reaktans"_qs, l.calc_reactance_title(), u"X_L = ωL   •   X_C = 1/(ωC)   •   ω = 2πf"_qs,
        {
            {l.sect_inductive_x(),
             {u"X_L = ω · L = 2π · f · L"_qs}},
            {l.sect_capacitive_x(),
             {u"X_C = 1 / (ω · C) = 1 / (2π · f · C)"_qs}},
            {l.sect_angular_freq(),
             {u"ω = 2π · f"_qs}},
            {l.sect_definitions(),
             {l.desc_xl(),
                l.desc_xc(),
                l.desc_omega(),
                l.desc_freq(),
                l.desc_cap()}}
        }});
    // 29
    items.push_back({u"empedans_r_x"_qs, l.calc_z_from_rx_title(), l.calc_z_from_rx_sub(),
        {
            {l.sect_serial_conn(),
             {u"Z = R + jX"_qs,
                u"|Z| = √(R² + X²)"_qs,
                u"φ = arctan(X / R)"_qs}},
            {l.sect_parallel_conn(),
             {u"Z = (R · jX) / (R + jX)"_qs,
                u"|Z| = R · X / √(R² + X²)"_qs}},
            {l.sect_definitions(),
             {l.legend_z(),
                l.legend_r(),
                u"X   : "_qs + l.legend_x(),
                l.desc_j_imaginary()}}
        }});
    // 30
    items.push_back({u"min_kisa_devre_akimi"_qs, l.calc_min_sc_title(), l.calc_min_sc_sub(),
        {
            {l.sect_ll(),
             {u"I_sc = (0.8 · U · S_L) / (1.5 · ρ · 2 · L)"_qs}},
            {l.sect_ln(),
             {u"I_sc = (0.8 · U_0 · S_L) / (1.5 · ρ · ((S_L / S_N) + 1) · L)"_qs}},
            {l.sect_reduction_factor(),
             {l.txt_table_header(),
                u"|------------|----------------|"_qs,
                u"| 120 mm²    | 0.90           |"_qs,
                u"| 150 mm²    | 0.85           |"_qs,
                u"| 185 mm²    | 0.80           |"_qs,
                u"| 240 mm²    | 0.75           |"_qs,
                u"| 300 mm²    | 0.72           |"_qs}},
            {l.sect_definitions(),
             {l.desc_isc_min(),
                l.legend_u(),
                l.legend_u0(),
                l.desc_sl_cross(),
                l.desc_sn_cross(),
                l.legend_rho(),
                l.legend_l()}}
        }});
    // 31
    items.push_back({u"guc_faktoru"_qs, l.calc_power_factor_title(), u"cos φ = P / S   •   tan φ = Q / P"_qs,
        {
            {l.sect_ac_1ph(),
             {u"cos φ = P / (U₀ · I)"_qs,
                u"cos φ = P / S"_qs}},
            {l.sect_ac_2ph(),
             {u"cos φ = P / (U* · I)"_qs,
                u"cos φ = P / S"_qs}},
            {l.sect_ac_3ph(),
             {u"cos φ = P / (√3 · U · I)"_qs,
                u"tan φ = Q / P"_qs}},
            {l.sect_definitions(),
             {u"φ   : "_qs + l.desc_phi_current(),
                l.legend_p(),
                l.legend_q(),
                l.legend_s(),
                l.legend_u(),
                l.legend_i()}}
        }});
    // 32
    items.push_back({u"guc_faktoru_duzeltme"_qs, l.calc_pf_correction_title(), l.calc_pf_correction_sub(),
        {
            {l.sect_reactive_need(),
             {u"Q_r = P · (tan φ − tan φ_des)"_qs}},
            {l.sect_y_comp(),
             {u"C_Y = Q_r / (ω · U²)"_qs}},
            {l.sect_delta_comp(),
             {u"C_Δ = Q_r / (3 · ω · U²)"_qs}},
            {l.sect_definitions(),
             {l.desc_qr_reactive(),
                l.desc_phi_des(),
                u"P : "_qs + l.legend_p(),
                l.desc_omega(),
                l.legend_u(),
                l.desc_cap()}}
        }});
    // 33
    items.push_back({u"guc_dogrultma_katsayisi"_qs, l.calc_mv_lv_pf_title(), l.calc_mv_lv_pf_sub(),
        {
            {l.sect_mv_lv_formula(),
             {u"Q = S · I₀ / 100"_qs}},
            {l.sect_definitions(),
             {l.legend_q(),
                l.legend_s(),
                l.desc_i0_noload()}}
        }});
    // 34
    items.push_back({u"farkli_voltajda_kondansator"_qs, l.calc_cap_diff_volt_title(), u"Q_r = Q_c · (U_in/U_c)² · (f_in/f_c)"_qs,
        {
            {l.sect_formula(),
             {u"Q_r = Q_c · (U_in / U_c)² · (f_in / f_c)"_qs}},
            {l.sect_definitions(),
             {l.desc_qr_diff(),
                l.desc_qc_nom(),
                l.desc_uin_input(),
                l.desc_uc_nom(),
                l.desc_fin_freq(),
                l.desc_fc_freq()}}
        }});
    // 35
    items.push_back({u"dagitilmis_yuk_gerilim_dusumu"_qs, l.calc_dist_load_drop_title(), l.calc_dist_load_drop_sub(),
        {
            {l.sect_dist_load_dc(),
             {u"ΔU = 2 · I · R · L / 2 = I · R · L"_qs}},
            {l.sect_dist_load_1ph() + u" / 2~"_qs,
             {u"ΔU = 2 · I · (R · cos φ + X · sin φ) · L / 2"_qs}},
            {l.sect_dist_load_3ph(),
             {u"ΔU = √3 · I · (R · cos φ + X · sin φ) · L / 2"_qs}},
            {l.sect_definitions(),
             {l.legend_du(),
                l.legend_i(),
                u"R : "_qs + l.legend_r() + u"/km"_qs,
                u"X : "_qs + l.legend_x(),
                l.legend_l(),
                u"φ : "_qs + l.desc_phi_current()}}
        }});
    // 36
    items.push_back({u"seri_paralel_direnc"_qs, l.calc_resistors_title(), l.calc_resistors_sub(),
        {
            {l.sect_series_res(),
             {u"R_total = R₁ + R₂ + … + Rₙ"_qs,
                l.desc_res_series_note()}},
            {l.sect_parallel_res(),
             {u"1 / R_total = 1 / R₁ + 1 / R₂ + … + 1 / Rₙ"_qs,
                u"R_total = R₁ · R₂ / (R₁ + R₂)"_qs,
                l.desc_res_parallel_note()}}
        }});
    // 37
    items.push_back({u"seri_paralel_kondansator"_qs, l.calc_capacitors_title(), l.calc_capacitors_sub(),
        {
            {l.sect_series_cap(),
             {u"1 / C_total = 1 / C₁ + 1 / C₂ + … + 1 / Cₙ"_qs,
                u"C_total = C₁ · C₂ / (C₁ + C₂)"_qs,
                l.desc_cap_series_note()}},
            {l.sect_parallel_cap(),
             {u"C_total = C₁ + C₂ + … + Cₙ"_qs,
                l.desc_cap_parallel_note()}}
        }});
    // 38
    items.push_back({u"rezonans_frekansi"_qs, l.calc_resonance_title(), u"f = 1 / (2π√(L·C))"_qs,
        {
            {l.sect_resonance_lc(),
             {u"f = 1 / (2π · √(L · C))"_qs,
                u"ω₀ = 1 / √(L · C)"_qs,
                u"X_L = X_C"_qs}},
            {l.sect_definitions(),
             {l.desc_freq(),
                l.elec_l(),
                l.desc_cap(),
                l.desc_lc_resonance()}}
        }});
    // 39
    items.push_back({u"acisal_frekans"_qs, l.calc_angular_freq_title(), u"ω = 2πf  |  f = ω / (2π)"_qs,
        {
            {l.sect_formula(),
             {u"ω = 2π · f"_qs,
                u"f = ω / (2π)"_qs,
                u"T = 1 / f"_qs}},
            {l.sect_definitions(),
             {l.desc_omega(),
                l.desc_freq(),
                l.desc_period_t()}}
        }});
    // 40
    items.push_back({u"gerilim_bolucu"_qs, l.calc_v_divider_title(), l.calc_v_divider_sub(),
        {
            {l.sect_formula(),
             {u"V_out = V_in · R₂ / (R₁ + R₂)"_qs,
                u"R₂ = R₁ · V_out / (V_in − V_out)"_qs}},
            {l.sect_definitions(),
             {l.desc_vin_input(),
                l.desc_vout_output(),
                l.desc_r1_top(),
                l.desc_r2_bottom()}}
        }});
    // 41
    items.push_back({u"akim_bolucu"_qs, l.calc_i_divider_title(), l.calc_i_divider_sub(),
        {
            {l.sect_formula(),
             {u"I₁ = R₂ · I / (R₁ + R₂)"_qs,
                u"I₂ = R₁ · I / (R₁ + R₂)"_qs,
                u"R₁ = I₂ · R₂ / (I − I₂)"_qs,
                u"R₂ = I₁ · R₁ / (I − I₁)"_qs}},
            {l.sect_definitions(),
             {l.desc_i_total(),
                u"I₁ : "_qs + firstNReplaced(l.desc_i_branch(), u'1'),
                u"I₂ : "_qs + firstNReplaced(l.desc_i_branch(), u'2'),
                u"R₁ : 1. Resistor (Ω)"_qs,
                u"R₂ : 2. Resistor (Ω)"_qs}}
        }});
    // 42
    items.push_back({u"zener_diyot"_qs, l.calc_zener_title(), l.calc_zener_sub(),
        {
            {l.sect_formula(),
             {u"R = (V_in − U_z) / (I_z + I_L)"_qs,
                u"P_R = (V_in − U_z) · (I_z + I_L)"_qs,
                u"P_z = U_z · I_z"_qs}},
            {l.sect_definitions(),
             {l.desc_vin_input(),
                l.desc_uz_zener(),
                l.elec_iz(),
                l.elec_iload()}}
        }});
    // 43
    items.push_back({u"dc_dogrultma"_qs, l.calc_rectifier_title(), l.calc_rectifier_sub(),
        {
            {l.sect_half_wave(),
             {u"Vdc = Vm / π ≈ 0.318 · Vm"_qs,
                u"Vrms = Vm / 2"_qs}},
            {l.sect_full_wave(),
             {u"Vdc = 2 · Vm / π ≈ 0.637 · Vm"_qs,
                u"Vrms = Vm / √2"_qs}},
            {l.sect_definitions(),
             {l.desc_vdc(),
                l.desc_vm_peak(),
                l.desc_vrms()}}
        }});
    // 44
    items.push_back({u"gerilim_dusurucu_direnc"_qs, l.calc_drop_res_title(), l.calc_drop_res_sub(),
        {
            {l.sect_formula(),
             {u"R = (V_in − V_out) / I"_qs,
                u"P = (V_in − V_out) · I"_qs}},
            {l.sect_definitions(),
             {l.desc_vin_input(),
                l.desc_vout_output(),
                l.legend_i(),
                l.legend_r()}}
        }});
    // 45
    items.push_back({u"trafo_sarim_gerilim"_qs, l.calc_trafo_turn_title(), l.calc_trafo_turn_sub(),
        {
            {l.sect_formula(),
             {u"U_p / U_s = N_p / N_s"_qs,
                u"U_s = U_p · N_s / N_p"_qs,
                u"I_p / I_s = N_s / N_p"_qs}},
            {l.sect_definitions(),
             {l.desc_up_prim(),
                l.desc_us_sec(),
                l.desc_np_prim(),
                l.desc_ns_sec()}}
        }});
    // 46
    items.push_back({u"enerji_guc_hesabi"_qs, l.calc_energy_power_title(), l.calc_energy_power_sub(),
        {
            {l.sect_formula(),
             {u"E = P · t"_qs,
                u"P = E / t"_qs,
                u"E [kWh] = P [kW] · t [h]"_qs}},
            {l.sect_definitions(),
             {l.desc_energy_kwh(),
                l.legend_p(),
                l.desc_time_t()}}
        }});
    // 47
    items.push_back({u"atmosfer_kaynakli_asiri_gerilim"_qs, l.calc_crl_title(), l.calc_crl_sub(),
        {
            {l.sect_calc(),
             {u"CRL = f_env / (L_p · N_g)"_qs,
                u"L_p = 2·L_PAL + L_PCL + 0.4·L_PAH + 0.2·L_PCH"_qs}},
            {l.sect_assessment(),
             {l.desc_crl_spd_not_needed(),
                l.desc_crl_spd_needed()}},
            {l.sect_definitions(),
             {l.desc_crl_risk(),
                l.desc_crl_fenv(),
                l.desc_crl_ng(),
                u"L_p : Risk assessment length (km)"_qs}}
        }});
    // 48
    items.push_back({u"trifaze_monofaze_motor_kondansator"_qs, l.calc_motor_3to1_title(), l.calc_motor_3to1_sub(),
        {
            {l.sect_formula(),
             {u"C ≈ 70 · P · (230 / U)   [µF, P in kW]"_qs,
                u"C_start ≈ (2 … 3) · C"_qs}},
            {l.sect_definitions(),
             {l.desc_cap(),
                l.legend_p(),
                l.legend_u()}}
        }});
    // 49
    items.push_back({u"monofaze_motor_baslatma_kondansator"_qs, l.calc_motor_start_title(), l.calc_motor_start_sub(),
        {
            {l.sect_formula(),
             {u"C_run ≈ 70 · P · (230 / U₀)   [µF, P in kW]"_qs,
                u"C_start ≈ (3 … 5) · C_run"_qs}},
            {l.sect_definitions(),
             {l.desc_cap(),
                l.legend_p(),
                l.legend_u0()}}
        }});
    // 50
    items.push_back({u"motor_verimi"_qs, l.calc_motor_eff_title(), l.calc_motor_eff_sub(),
        {
            {u"DC"_qs,
             {u"η = P_out / (U · I) · 100"_qs}},
            {u"AC 1~"_qs,
             {u"η = P_out / (U₀ · I · cos φ) · 100"_qs}},
            {u"AC 3~"_qs,
             {u"η = P_out / (√3 · U · I · cos φ) · 100"_qs}},
            {l.sect_definitions(),
             {l.desc_motor_eff(),
                l.legend_p(),
                l.legend_u(),
                l.legend_u0(),
                l.legend_i(),
                l.legend_cosphi()}}
        }});
    // 51
    items.push_back({u"motor_hizi"_qs, l.calc_motor_speed_title(), l.calc_motor_speed_sub(),
        {
            {l.sect_sync_speed(),
             {u"N_s = 60 · f / p"_qs}},
            {l.sect_rotor_speed(),
             {u"N_r = N_s · (1 − s)"_qs}},
            {l.sect_definitions(),
             {l.desc_ns_sync(),
                l.desc_nr_rotor(),
                l.desc_freq(),
                l.desc_pp_poles(),
                l.desc_s_slip()}}
        }});
    // 52
    items.push_back({u"motor_kaymasi"_qs, l.calc_motor_slip_title(), l.calc_motor_slip_sub(),
        {
            {l.sect_slip_pct(),
             {u"s = (N_s − N_r) / N_s · 100"_qs}},
            {l.sect_slip_rpm(),
             {u"ΔN = N_s − N_r"_qs}},
            {l.sect_definitions(),
             {l.desc_s_slip(),
                l.desc_ns_sync(),
                l.desc_nr_rotor()}}
        }});
    // 53
    items.push_back({u"guc_maksimum_tork"_qs, l.calc_torque_title(), l.calc_torque_sub(),
        {
            {l.sect_torque(),
             {u"NM = 9550 · P [kW] / N_r"_qs,
                u"NM_max ≈ 2 · NM"_qs}},
            {l.sect_power(),
             {u"P [kW] = NM · N_r / 9550"_qs,
                u"P [W] = NM · ω"_qs}},
            {l.sect_definitions(),
             {l.desc_nm_torque(),
                l.legend_p(),
                l.desc_nr_rotor(),
                l.desc_omega_rad()}}
        }});
    // 54
    items.push_back({u"ucgen_yildiz_donusumu"_qs, l.calc_wye_delta_title(), l.calc_wye_delta_sub(),
        {
            {l.sect_delta_to_wye(),
             {u"R_a = R_ab · R_ac / (R_ab + R_bc + R_ac)"_qs,
                u"R_b = R_ab · R_bc / (R_ab + R_bc + R_ac)"_qs,
                u"R_c = R_bc · R_ac / (R_ab + R_bc + R_ac)"_qs}},
            {l.sect_wye_to_delta(),
             {u"R_ab = R_a + R_b + R_a · R_b / R_c"_qs,
                u"R_bc = R_b + R_c + R_b · R_c / R_a"_qs,
                u"R_ac = R_a + R_c + R_a · R_c / R_b"_qs}},
            {l.sect_definitions(),
             {l.desc_rab_res(),
                l.legend_r()}}
        }});
    // 55
    items.push_back({u"iletken_kesit_cevri"_qs, l.calc_awg_title(), l.calc_awg_sub(),
        {
            {l.sect_awg_to_mm(),
             {u"d = 0.127 · 92^((36 - n) / 39)"_qs,
                u"A = (π / 4) · d²"_qs}},
            {l.sect_mm_to_awg(),
             {u"n = -39 · log_92(d_n / 0.127) + 36"_qs}},
            {l.sect_definitions(),
             {l.desc_dia_d(),
                l.desc_area_a(),
                l.desc_awg_n()}}
        }});
    // 56
    items.push_back({u"gerilim_cevrimi_genlik"_qs, l.calc_v_amp_title(), l.calc_v_amp_sub(),
        {
            {l.sect_formula(),
             {u"U_PP  = 2 · U_P"_qs,
                u"U_RMS = U_P / √2"_qs}},
            {l.sect_definitions(),
             {u"U_P : "_qs + beforeColon(l.desc_vm_peak()),
                l.desc_upp_peak(),
                u"U_RMS : "_qs + beforeColon(l.desc_vrms())}}
        }});
    // 57
    items.push_back({u"ah_kwh_cevrimi"_qs, l.calc_ah_kwh_title(), l.calc_ah_kwh_sub(),
        {
            {l.sect_formula(),
             {u"E [kWh] = C [Ah] · U [V] / 1000"_qs,
                u"C [Ah] = E [kWh] · 1000 / U [V]"_qs}},
            {l.sect_definitions(),
             {l.desc_energy_kwh(),
                l.desc_cap_ah(),
                l.elec_batt_v()}}
        }});
    // 58
    items.push_back({u"var_uf_donusumu"_qs, l.calc_var_uf_title(), l.calc_var_uf_sub(),
        {
            {l.sect_formula(),
             {u"Q = 2π · f · C · U²"_qs,
                u"C = Q / (2π · f · U²)"_qs,
                u"C [µF] = Q [var] · 10⁶ / (2π · f · U²)"_qs}},
            {l.sect_definitions(),
             {l.legend_q(),
                l.legend_u(),
                l.desc_freq(),
                l.desc_cap()}}
        }});
    // 59
    items.push_back({u"rpm_rads_mps_donusum"_qs, l.calc_rpm_rad_title(), l.calc_rpm_rad_sub(),
        {
            {l.sect_formula(),
             {u"ω = 2π · RPM / 60"_qs,
                u"RPM = 60 · ω / (2π)"_qs,
                u"v = ω · r"_qs}},
            {l.sect_definitions(),
             {l.desc_omega_rad(),
                l.desc_rpm(),
                l.desc_radius()}}
        }});
    // 60
    items.push_back({u"zaman_frekans_donusumu"_qs, l.calc_time_freq_title(), l.calc_time_freq_sub(),
        {
            {l.sect_formula(),
             {u"f = 1 / T"_qs,
                u"T = 1 / f"_qs,
                u"ω = 2π / T"_qs}},
            {l.sect_definitions(),
             {l.desc_freq(),
                l.desc_period_t(),
                l.desc_omega()}}
        }});
    // 61
    items.push_back({u"rc_rl_time_constant"_qs, l.elec_rc_rl_time(), l.elec_rc_rl_hint(),
        {
            {l.sect_formula(),
             {u"τ = R · C"_qs,
                u"τ = L / R"_qs,
                u"f_c = 1 / (2π · R · C)"_qs,
                u"t(≈99 %) = 5 · τ"_qs}},
            {l.sect_definitions(),
             {u"τ : Zaman sabiti / Time constant (s)"_qs,
                u"R : Direnç / Resistance (Ω)"_qs,
                u"C : Kapasite / Capacitance (F)"_qs,
                u"L : Endüktans / Inductance (H)"_qs}}
        }});
    // 62
    items.push_back({u"lc_resonance_elec"_qs, l.elec_lc_resonance(), l.elec_lc_hint(),
        {
            {l.sect_formula(),
             {u"f0 = 1 / (2π · √(L · C))"_qs,
                u"ω0 = 1 / √(L · C)"_qs}},
            {l.sect_definitions(),
             {u"f0 : Rezonans frekansı / Resonance frequency (Hz)"_qs,
                u"L : Endüktans / Inductance (H)"_qs,
                u"C : Kapasite / Capacitance (F)"_qs}}
        }});
    // 63
    items.push_back({u"voltage_divider_electronic"_qs, l.elec_voltage_divider(), l.elec_vdiv_hint(),
        {
            {l.sect_formula(),
             {u"Vout = Vin · R2 / (R1 + R2)"_qs,
                u"R2||RL = R2 · RL / (R2 + RL)"_qs,
                u"Vout(RL) = Vin · (R2||RL) / (R1 + R2||RL)"_qs}},
            {l.sect_definitions(),
             {l.elec_vin(),
                l.elec_r1(),
                l.elec_r2(),
                l.elec_rl()}}
        }});
    // 64
    items.push_back({u"zener_diode_electronic"_qs, l.elec_zener(), l.elec_zener_hint(),
        {
            {l.sect_formula(),
             {u"Rs = (Vin − Vz) / (Iload + Iz)"_qs,
                u"PRs = (Iload + Iz)² · Rs"_qs,
                u"Pz = Vz · Iz"_qs}},
            {l.sect_definitions(),
             {u"Rs : Seri Direnç / Series Resistor (Ω)"_qs,
                u"Vz : Zener Gerilimi / Zener Voltage (V)"_qs,
                u"Iz : Zener Akımı / Zener Current (A)"_qs,
                u"Iload : Yük Akımı / Load Current (A)"_qs}}
        }});
    // 65
    items.push_back({u"led_resistor_electronic"_qs, l.elec_led(), l.elec_led_hint(),
        {
            {l.sect_formula(),
             {u"R = (Vin − Vf) / I"_qs,
                u"PR = I² · R"_qs,
                u"PLED = Vf · I"_qs}},
            {l.sect_definitions(),
             {l.elec_vin(),
                l.elec_vf(),
                l.elec_i(),
                u"R : Seri Direnç / Series Resistor (Ω)"_qs,
                u"PR : Direnç Gücü / Resistor Power (W)"_qs,
                u"PLED : LED Gücü / LED Power (W)"_qs}}
        }});
    // Items leave in the order they were pushed. Some of their numbers can be checked by hand. The
    // fuse factor 0.906 follows from I_f = 1.6 · Iₙ and I_f ≤ 1.45 · I𝑧, as 1.45 / 1.6 ≈ 0.906. In
    // ucgen_yildiz_donusumu three 30 Ω sides give 30 · 30 / 90 = 10 Ω per arm, and 10 + 10 + 10 ·
    // 10 / 10 leads back to 30. motor_kaymasi states slip in percent but motor_hizi uses a
    // fraction: 1500 and 1455 rpm give 3 %, and 1500 · (1 − 0.03) = 1455.
    return items;
}

namespace formulas {

// Tells whether a line as a whole is a formula wrapped in dollar signs, judging by its two ends.
// Blanks around the line do not count, so "  $a+b$ " passes, while "a = $b$" fails because it
// starts with another character. Dollar signs between the ends are not examined. The literals in
// getCalcItems hold no dollar sign, so for lines made of them alone the answer is false; localized
// lines are judged by the same test.
bool isLatexLine(const QString &line)
{
    // Works on a trimmed copy, so the caller's line keeps its blanks. stripLatexDelimiters trims
    // in the same way, and that keeps the two in step: if one of them stopped trimming, the
    // characters tested here would no longer be the ones cut there.
    const QString t = line.trimmed();
    // The length test is needed because a lone "$" both starts and ends with the sign, yet has no
    // partner. From two characters on, the signs at the ends are separate ones; "$$" passes and
    // stands for an empty formula. A blank line has length 0 after trimming and fails at once.
    return t.size() >= 2 && t.startsWith(u'$') && t.endsWith(u'$');
}

// Cuts one character from each end of the trimmed line without looking at what they are, so it
// relies on isLatexLine having returned true for the same line. "$a+b$" gives "a+b", but "abc"
// would give "b". One pair goes per call: "$$x$$" comes back as "$x$".
QString stripLatexDelimiters(const QString &line)
{
    // Trimming has to come before the cut. With a trailing blank still in place, "$x$ " would lose
    // the blank instead of its closing sign and come back as "x$".
    const QString t = line.trimmed();
    // The inner length is the size less the two ends: "$a+b$" has 5 characters, so mid(1, 3)
    // returns "a+b". The guard keeps that length from falling below zero, which mid would read as
    // "up to the end of the string". A line of exactly two characters asks for length 0 and gives
    // an empty string, as shorter lines do. Blanks just inside the signs stay, so "$ x $" gives "
    // x ".
    return t.size() >= 2 ? t.mid(1, t.size() - 2) : QString();
}

// Decides whether an item answers a search text. The text has to occur, regardless of case, as one
// unbroken piece inside the title, the subtitle, a section heading or a single line. It is not
// split into words, and a hit cannot run from one string into the next. The item's first string,
// such as ohm1, is not looked at, so searching for it finds the item only when the visible text
// contains it too.
bool matches(const CalcItem &item, const QString &query)
{
    // An empty query, or one made of blanks alone, accepts any item, so filtering with a cleared
    // search text gives the whole list. Without this test a query of three blanks would be
    // searched for literally. The trimmed copy serves this check alone; the comparison below uses
    // the query with its outer blanks, so "ohm " needs a blank after the word in the text as well.
    if (query.trimmed().isEmpty())
        return true;
    const QString needle = query.toLower();
    // The text needs lowering just like the query, or "ΔU" in a line would never meet the needle
    // "δu". Apart from case the comparison is exact, blanks and symbols included: "cosφ" finds "P
    // = V_rms·I_rms·cosφ" but not "I = P / (U₀ · cos φ)". The raised dot, the asterisk, the hyphen
    // and the long minus likewise count as different characters. The lambda holds needle by
    // reference, which requires that it is not kept beyond this call.
    const auto has = [&](const QString &text) { return text.toLower().contains(needle); };
    // Title and subtitle go first because they cost two comparisons, while an item like
    // trafo_merkezi_kisa_devre has sixteen lines. The order affects the time and not the answer. A
    // subtitle can also hold a spelling that the sections lack: "√(L·C)" hits the subtitle of
    // rezonans_frekansi, whereas its section lines write "√(L · C)" with blanks around the dot.
    if (has(item.title) || has(item.subtitle))
        return true;
    // Sections are visited by const reference, so a search copies no section and no list of lines.
    // An item without sections skips the loop and is judged by its title and subtitle alone.
    for (const FormulaSection &s : item.sections) {
        // Many items share a heading, for example the one from l.sect_definitions(), so a search
        // for that heading accepts all the items that carry it. A hit here spares the section's
        // lines from being read.
        if (has(s.title))
            return true;
        // Lines are tested one by one, and the first hit leaves both loops and the function. With
        // the query "9550", guc_maksimum_tork is accepted at the latest on "NM = 9550 · P [kW] /
        // N_r", the first line of its first section, and the torque and power lines after it are
        // not read. Legend lines count like formulas, so searching for the name of a quantity also
        // finds items that merely explain it.
        for (const QString &line : s.lines)
            if (has(line))
                return true;
    }
    // Reached once the title, subtitle, headings and lines have all failed. A refusal is therefore
    // the slowest outcome, since a lowered copy has been made of each of those strings.
    return false;
}

// Flattens a whole item into plain text: title, subtitle, then for each section its heading
// followed by its lines. The item ohm1 gives 2 + (1 + 3) + (1 + 1) = 8 strings joined by 7 line
// breaks. The item's first string is left out. Dollar signs are not stripped, so a line that
// isLatexLine accepts appears here with its delimiters.
QString cardText(const CalcItem &item)
{
    // Starts a separate list, so the item stays unchanged. Title and subtitle take the first two
    // places without a test for content; an empty subtitle would still count as a string and leave
    // an empty row.
    QStringList out = {item.title, item.subtitle};
    // Streaming a single string appends one element, while streaming a list appends its elements
    // one after the other, so the lines land flat behind their heading. Section order and line
    // order are kept, which leaves a legend below the formulas it explains. A section without
    // lines adds its heading alone.
    for (const FormulaSection &s : item.sections)
        out << s.title << s.lines;
    // join puts the break between strings and not after the last one, so the text ends without a
    // line break. A caller that strings several cards together has to add its own separator. A
    // string that itself contains line breaks passes through unchanged and takes up more than one
    // row.
    return out.join(u'\n');
}

// Gives one section in the same format that cardText uses for it inside the whole item, so a
// change of separator or order in one belongs in the other too. The second section of ohm2 gives
// its heading and, on the next row, "R_T = R_20[1 + α(T−20°C)]  (Cu α≈0.00393/°C)". The item's
// title is not part of the result, as the function receives the section alone.
QString sectionText(const FormulaSection &section)
{
    // The heading is wrapped in a one-element list so that + joins two lists into a temporary one;
    // section.lines itself is not extended. Without lines the result is the heading by itself,
    // with no trailing break. An empty heading still counts as a string, so when lines follow it
    // the result starts with a line break.
    return (QStringList{section.title} + section.lines).join(u'\n');
}

} // namespace formulas
