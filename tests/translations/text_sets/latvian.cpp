// The rule row of the Latvian set: it leaves out the parameterized products,
// the usage terms, "Relative" and five captions of the product windows;
// keeps "Level", "Start" and "Stop" in English; writes only the Latvian
// letters with macron, caron or cedilla (and of the capitals only Ā, Ī, Š
// and Ģ); holds two zero-width spaces in one hint; and fills no entry to
// 80 % of its capacity.

#include "text_set_rules.h"

namespace {

const text_set_rules latvian_rules{
    .language = "Latvian",
    .language_index = 21,
    .not_supplied = {KW_ENTRY(append_to_stock), KW_ENTRY(contour), KW_ENTRY(default_value), KW_ENTRY(new_caption),
                     KW_ENTRY(relative), KW_ENTRY(rename), KW_ENTRY(usage_terms), KW_ENTRY(parameters),
                     KW_ENTRY(defined_product), KW_ENTRY(computed_product), KW_ENTRY(error_parsing_expression),
                     KW_ENTRY(error_evaluating_expression), KW_ENTRY(parameterized_products)},
    .kept_in_english = {KW_ENTRY(level), KW_ENTRY(start), KW_ENTRY(stop)},
    .given =
        {
            {KW_ENTRY(angle), "Leņķis"},
            {KW_ENTRY(top), "Augša"},
            {KW_ENTRY(left), "Pa kreisi"},
            {KW_ENTRY(bottom), "Apakša"},
            {KW_ENTRY(right), "Labajā"},
            {KW_ENTRY(edge_bands), "Malu apmales"},
            {KW_ENTRY(grinding), "Slīpēšanas biezums"},
            {KW_ENTRY(trim), "Apgriezt"},
            {KW_ENTRY(offset), "Ofseta"},
            {KW_ENTRY(cuts), "Griezumi"},
            {KW_ENTRY(waste), "Atlikumi"},
            {KW_ENTRY(pieces_upper), "GABALI"},
            {KW_ENTRY(stock_upper), "UZKRĀJUMS"},
            {KW_ENTRY(piece), "Gabals"},
            {KW_ENTRY(sheet), "Loksne"},
            {KW_ENTRY(bar), "Stieņi / caurules", 19},
            {KW_ENTRY(material), "Materiāls"},
            {KW_ENTRY(length), "Garums"},
            {KW_ENTRY(width), "Platums"},
            {KW_ENTRY(quantity), "Daudzums"},
            {KW_ENTRY(label), "Etiķete"},
            {KW_ENTRY(cut_thickness), "Griešanas biezums"},
            {KW_ENTRY(texture_direction), "Šķiedras virziens"},
            {KW_ENTRY(results), "Rezultāti"},
            {KW_ENTRY(statistics), "Statistika"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Produkts"},
            {KW_ENTRY(products), "Produkti"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(tables), "galdi ", 7},
            {KW_ENTRY(same_trim_all_edges_hint),
             "Ja jūs iestatāt apgriešanas vērtību "
             "\u200B\u200B"
             "vienai malai, tad visas malas saņems to pašu vērtību.",
             105},
            {KW_ENTRY(not_all_pieces_optimized),
             "Ne visi gabali ir optimizēti. Iespējamie iemesli: Nav pietiekami daudz gabalu inventārā; gabals "
             "netika izlietots optimizācijā; Materiāli no pieprasījuma un inventāra nesakrita; citi parametri "
             "tika nepareizi noteikti. Ja jūs nevarat atrast iemeslu, tad jūs varat nosūtīt mums reportu "
             "atverot izvēlni -> Palīdzība -> Serviss -> Saglabāt visu.  Lūdzu nosūtiet mums uz e-pastu "
             "uzģenerēto failu.",
             412},
        },
    .same_text = {{KW_ENTRY(bar), KW_ENTRY(bars)}},
    .allowed_beyond_ascii = "āēīūšžģķļņĀĪŠĢ\u200B",
    .fill_limit_percent = 80,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(latvian_rules);

} // namespace
