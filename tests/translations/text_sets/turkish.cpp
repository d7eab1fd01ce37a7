// The rule row of the Turkish set: it leaves out the parameterized products,
// the usage terms, "Relative" and five captions of the product windows;
// keeps seven English words ("Cuts" among them, so the composite of "Cuts"
// and "Relative" can stay wholly English); writes the Turkish letters with
// the dotted and the dotless I kept apart; gives the two "Append" and the
// two "Preview" entries different texts; and fills no entry to 80 % of its
// capacity.

#include "text_set_rules.h"

namespace {

const text_set_rules turkish_rules{
    .language = "Turkish",
    .language_index = 34,
    .not_supplied = {KW_ENTRY(append_to_stock), KW_ENTRY(contour), KW_ENTRY(default_value), KW_ENTRY(new_caption),
                     KW_ENTRY(relative), KW_ENTRY(rename), KW_ENTRY(usage_terms), KW_ENTRY(parameters),
                     KW_ENTRY(defined_product), KW_ENTRY(computed_product), KW_ENTRY(error_parsing_expression),
                     KW_ENTRY(error_evaluating_expression), KW_ENTRY(parameterized_products)},
    .kept_in_english = {KW_ENTRY(cuts), KW_ENTRY(level), KW_ENTRY(current_version), KW_ENTRY(index),
                        KW_ENTRY(restore), KW_ENTRY(start), KW_ENTRY(stop)},
    .given =
        {
            {KW_ENTRY(angle), "Açı"},
            {KW_ENTRY(top), "Üst"},
            {KW_ENTRY(left), "So"},
            {KW_ENTRY(bottom), "Alt"},
            {KW_ENTRY(right), "Sağ"},
            {KW_ENTRY(edge_bands), "Kenarları için Gruplar"},
            {KW_ENTRY(grinding), "taşlama kalınlığındaki"},
            {KW_ENTRY(trim), "Süs"},
            {KW_ENTRY(offset), "Telafi etmek"},
            {KW_ENTRY(cuts), "Cuts"},
            {KW_ENTRY(waste), "Atık"},
            {KW_ENTRY(pieces_upper), "PARÇA"},
            {KW_ENTRY(stock_upper), "Envanter"},
            {KW_ENTRY(piece), "Parça"},
            {KW_ENTRY(sheet), "Levha"},
            {KW_ENTRY(bar), "Çubuklar / boru", 17},
            {KW_ENTRY(material), "Malzeme"},
            {KW_ENTRY(length), "Uzunluk"},
            {KW_ENTRY(width), "Genişlik"},
            {KW_ENTRY(quantity), "Miktar"},
            {KW_ENTRY(label), "Etiket"},
            {KW_ENTRY(cut_thickness), "Kesme kalınlığı"},
            {KW_ENTRY(texture_direction), "Doku yönü"},
            {KW_ENTRY(results), "Sonuçlar"},
            {KW_ENTRY(statistics), "Istatistik"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Ürün"},
            {KW_ENTRY(products), "Ürünler"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(current_version), "Current version"},
            {KW_ENTRY(index), "Index"},
            {KW_ENTRY(restore), "Restore"},
            {KW_ENTRY(tables), "Tablolar "},
            {KW_ENTRY(date_ymdhms), "Tarih (y / m / d / s / m / s)"},
            {KW_ENTRY(creation_date_ymdhms), "Oluşturma tarihi (Y / M / D, H: M: S)"},
            {KW_ENTRY(append_second), "ekleme"},
            {KW_ENTRY(append), "Ekle"},
            {KW_ENTRY(preview), "Ön izleme"},
            {KW_ENTRY(preview_second), "önizleme"},
            {KW_ENTRY(import_caption), "İthalat"},
            {KW_ENTRY(incorrect_value), "yanlış değer"},
        },
    .same_text = {{KW_ENTRY(stock_upper), KW_ENTRY(stock)},
                  {KW_ENTRY(bar), KW_ENTRY(bars)},
                  {KW_ENTRY(waste), KW_ENTRY(waste_second)}},
    .allowed_beyond_ascii = "çğıöşüÇİÖŞÜ",
    .fill_limit_percent = 80,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(turkish_rules);

} // namespace
