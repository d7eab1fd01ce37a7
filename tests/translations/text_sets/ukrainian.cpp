// The rule row of the Ukrainian set: it leaves out the parameterized
// products, the usage terms, "Relative" and five captions of the product
// windows; keeps "Start", "Stop", "Level", "Current version" and "Shape" in
// English; writes the Ukrainian Cyrillic letters, the numero sign of the
// piece index and, in one hint, two zero-width spaces; and holds the only
// "%" inside a text, a leading blank and a closing colon with its blank.

#include "text_set_rules.h"

namespace {

const text_set_rules ukrainian_rules{
    .language = "Ukrainian",
    .language_index = 35,
    .not_supplied = {KW_ENTRY(append_to_stock), KW_ENTRY(contour), KW_ENTRY(default_value), KW_ENTRY(new_caption),
                     KW_ENTRY(relative), KW_ENTRY(rename), KW_ENTRY(usage_terms), KW_ENTRY(parameters),
                     KW_ENTRY(defined_product), KW_ENTRY(computed_product), KW_ENTRY(error_parsing_expression),
                     KW_ENTRY(error_evaluating_expression), KW_ENTRY(parameterized_products)},
    .kept_in_english = {KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(level), KW_ENTRY(current_version),
                        KW_ENTRY(shape)},
    .given =
        {
            {KW_ENTRY(angle), "Кут"},
            {KW_ENTRY(top), "Зверху"},
            {KW_ENTRY(left), "Зліва"},
            {KW_ENTRY(bottom), "Внизу"},
            {KW_ENTRY(right), "Зправа"},
            {KW_ENTRY(edge_bands), "Кромка"},
            {KW_ENTRY(grinding), "Шліфування"},
            {KW_ENTRY(trim), "Обрізка"},
            {KW_ENTRY(offset), "Зсув"},
            {KW_ENTRY(cuts), "Список різів"},
            {KW_ENTRY(waste), "Залишок"},
            {KW_ENTRY(pieces_upper), "ЗАМОВЛЕННЯ"},
            {KW_ENTRY(stock_upper), "СКЛАД"},
            {KW_ENTRY(piece), "Деталь"},
            {KW_ENTRY(sheet), "Лист"},
            {KW_ENTRY(bar), "Прутки / труби", 26},
            {KW_ENTRY(material), "Матеріали"},
            {KW_ENTRY(length), "Довжина"},
            {KW_ENTRY(width), "Ширина"},
            {KW_ENTRY(quantity), "Кількість"},
            {KW_ENTRY(label), "Мітка"},
            {KW_ENTRY(cut_thickness), "Ширина розрізу"},
            {KW_ENTRY(texture_direction), "Волокно"},
            {KW_ENTRY(results), "Результати"},
            {KW_ENTRY(statistics), "Статистика"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Вироби"},
            {KW_ENTRY(products), "Вироби"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(current_version), "Current version"},
            {KW_ENTRY(shape), "Shape"},
            {KW_ENTRY(utilization_of_parts), "Замовлення виконано на %"},
            {KW_ENTRY(total_utilized_length), "Вся використана довжина: "},
            {KW_ENTRY(maximum_number_pieces_per_bar), " MAX деталей на смугу"},
            {KW_ENTRY(file_name), "Ім'я файлу"},
            {KW_ENTRY(max_width), "MAX ширина"},
            {KW_ENTRY(minimal_length), "Min довжина"},
            {KW_ENTRY(piece_index), "№ п/п деталі"},
            // The description places the two zero-width spaces between two
            // words of this hint; the rest of its wording is ours.
            {KW_ENTRY(allow_rotation_hint),
             "Укажіть, чи можна повертати деталь. Якщо ні, її розміщують так, як її було введено (довжина "
             "деталі \u200B\u200Bпаралельна довжині листа),"},
        },
    .same_text = {{KW_ENTRY(waste), KW_ENTRY(waste_second)},
                  {KW_ENTRY(bar), KW_ENTRY(bars)},
                  {KW_ENTRY(material), KW_ENTRY(materials)},
                  {KW_ENTRY(texture_direction), KW_ENTRY(texture)},
                  {KW_ENTRY(product), KW_ENTRY(products)}},
    .allowed_beyond_ascii = "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"
                            "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"
                            "№\u200B",
    .fill_limit_percent = 100,
    .terms_lines = 0,
};

KW_REGISTER_TEXT_SET_RULES(ukrainian_rules);

} // namespace
