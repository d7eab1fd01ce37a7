// The rule row of the Polish set: it leaves the thirteen entries most sets
// leave alone, "Relative" among them, keeps five English words, ends "Trim"
// with a full stop, writes the Polish letters with diacritics beyond ASCII
// and fills no entry to half of its capacity.

#include "text_set_rules.h"

namespace {

// Designated initializers must follow the order in which text_set_rules declares its members, so a
// new field has to go in that place. Each entry in kept_in_english also appears in given with its
// English word. Each same_text pair holds two entries given the same string here: cuts and
// cut_index share "Lista cięć", waste and waste_second share "Odpad", and bar and bars share
// "Pręty/rury". No entry of not_supplied appears in given. Every character above ASCII in the
// given texts is one of the eighteen in allowed_beyond_ascii, which lists nine lowercase letters
// and their nine capitals.
const text_set_rules polish_rules{
    .language = "Polish",
    .language_index = 25,
    .not_supplied =
        {
            KW_ENTRY(append_to_stock),
            KW_ENTRY(contour),
            KW_ENTRY(default_value),
            KW_ENTRY(new_caption),
            KW_ENTRY(relative),
            KW_ENTRY(rename),
            KW_ENTRY(usage_terms),
            KW_ENTRY(parameters),
            KW_ENTRY(defined_product),
            KW_ENTRY(computed_product),
            KW_ENTRY(error_parsing_expression),
            KW_ENTRY(error_evaluating_expression),
            KW_ENTRY(parameterized_products),
        },
    .kept_in_english = {KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(level), KW_ENTRY(extensions), KW_ENTRY(logo)},
    .given =
        {
            {KW_ENTRY(angle), "Kąt"},
            {KW_ENTRY(top), "Góra"},
            {KW_ENTRY(left), "Lewa"},
            {KW_ENTRY(bottom), "Dolny"},
            {KW_ENTRY(right), "Prawo"},
            {KW_ENTRY(edge_bands), "Taśmy na krawędziach"},
            {KW_ENTRY(grinding), "Naddatek na szlifowanie"},
            {KW_ENTRY(trim), "Przytnij."},
            {KW_ENTRY(offset), "Zrównoważyć"},
            {KW_ENTRY(cuts), "Lista cięć"},
            {KW_ENTRY(cut_index), "Lista cięć"},
            {KW_ENTRY(waste), "Odpad"},
            {KW_ENTRY(waste_second), "Odpad"},
            {KW_ENTRY(pieces_upper), "Części"},
            {KW_ENTRY(stock_upper), "Magazyn"},
            {KW_ENTRY(piece), "Formatka"},
            {KW_ENTRY(sheet), "Arkusz"},
            {KW_ENTRY(bar), "Pręty/rury"},
            {KW_ENTRY(bars), "Pręty/rury"},
            {KW_ENTRY(material), "Tworzywo"},
            {KW_ENTRY(length), "Długość"},
            {KW_ENTRY(width), "Szerokość"},
            {KW_ENTRY(quantity), "Ilość"},
            {KW_ENTRY(label), "Etykieta"},
            {KW_ENTRY(cut_thickness), "Grubość narzędzia tnącego"},
            {KW_ENTRY(texture_direction), "Kierunek tekstury"},
            {KW_ENTRY(results), "Wyniki"},
            {KW_ENTRY(statistics), "Statystyka"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Produkt"},
            {KW_ENTRY(products), "Produkty"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(extensions), "Extensions"},
            {KW_ENTRY(logo), "Logo"},
            {KW_ENTRY(accept), "Dodaj odpady użytkowe do magazynu"},
            {KW_ENTRY(undo_accept), "Cofnij Akceptuj"},
            {KW_ENTRY(saw_thickness_linear_hint), "Grubość piły do elementów liniowych.**"},
        },
    .same_text =
        {
            {KW_ENTRY(cuts), KW_ENTRY(cut_index)},
            {KW_ENTRY(waste), KW_ENTRY(waste_second)},
            {KW_ENTRY(bar), KW_ENTRY(bars)},
        },
    .allowed_beyond_ascii = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ",
    .fill_limit_percent = 50,
    .terms_lines = 0,
};

// The row is registered after its definition, so its name is already declared when the macro uses
// it. Inside the anonymous namespace, the row and anything this line declares have internal
// linkage. That lets each language file repeat the same pattern without the names clashing at link
// time.
KW_REGISTER_TEXT_SET_RULES(polish_rules);

} // namespace
