// The rule row of the Russian set: it leaves the thirteen entries most sets
// leave alone, "Relative" among them, keeps five English texts, writes
// Cyrillic beyond ASCII, and gives a few texts the leading or trailing blank,
// colon or percent sign stated for them.

#include "text_set_rules.h"

namespace {

// fill_limit_percent and terms_lines are not named. Under designated initialization, they
// therefore take the default member initializers of text_set_rules, or are value-initialized if it
// declares none. Some texts carry blanks or marks at their edges: "Столы " and "Число деталей "
// end in a blank, "Вся использованная длина: " ends in a colon and a blank, " MAX деталей на
// полосу" starts with a blank, and "Выполнено Заказа %" ends in a percent sign. Trimming any of
// them changes the stored string. texture_direction and texture share "Волокно" and are paired in
// same_text, as are bar with bars and product with products. allowed_beyond_ascii lists the 33
// Russian letters in both cases.
const text_set_rules russian_rules{
    .language = "Russian",
    .language_index = 28,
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
    .kept_in_english = {KW_ENTRY(start), KW_ENTRY(stop), KW_ENTRY(level), KW_ENTRY(current_version),
                        KW_ENTRY(shape)},
    .given =
        {
            {KW_ENTRY(angle), "Угол"},
            {KW_ENTRY(top), "Сверху"},
            {KW_ENTRY(left), "Слева"},
            {KW_ENTRY(bottom), "Внизу"},
            {KW_ENTRY(right), "Справа"},
            {KW_ENTRY(edge_bands), "Кромка"},
            {KW_ENTRY(grinding), "Шлифовка"},
            {KW_ENTRY(trim), "Обрезка"},
            {KW_ENTRY(offset), "Компенсировать"},
            {KW_ENTRY(cuts), "Список резов"},
            {KW_ENTRY(waste), "Остаток"},
            {KW_ENTRY(pieces_upper), "ЗАКАЗ"},
            {KW_ENTRY(stock_upper), "СКЛАД"},
            {KW_ENTRY(piece), "Деталь"},
            {KW_ENTRY(sheet), "Лист"},
            {KW_ENTRY(bar), "Бары / трубы"},
            {KW_ENTRY(bars), "Бары / трубы"},
            {KW_ENTRY(material), "Материалы"},
            {KW_ENTRY(length), "длина"},
            {KW_ENTRY(width), "Ширина"},
            {KW_ENTRY(quantity), "Количество"},
            {KW_ENTRY(label), "Метка"},
            {KW_ENTRY(cut_thickness), "Ширина пропила"},
            {KW_ENTRY(texture_direction), "Волокно"},
            {KW_ENTRY(texture), "Волокно"},
            {KW_ENTRY(results), "Результаты"},
            {KW_ENTRY(statistics), "Статистика"},
            {KW_ENTRY(start), "Start"},
            {KW_ENTRY(stop), "Stop"},
            {KW_ENTRY(product), "Изделия"},
            {KW_ENTRY(products), "Изделия"},
            {KW_ENTRY(level), "Level"},
            {KW_ENTRY(current_version), "Current version"},
            {KW_ENTRY(shape), "Shape"},
            {KW_ENTRY(additional), "Дополнительный", 29},
            {KW_ENTRY(some_invalid_values_removed), "Некоторые недопустимые значения были удалены.", 86},
            {KW_ENTRY(tables), "Столы "},
            {KW_ENTRY(total_utilized_length), "Вся использованная длина: "},
            {KW_ENTRY(maximum_number_pieces_per_bar), " MAX деталей на полосу"},
            {KW_ENTRY(number_of_pieces), "Число деталей "},
            {KW_ENTRY(utilization_of_parts), "Выполнено Заказа %"},
        },
    .same_text =
        {
            {KW_ENTRY(bar), KW_ENTRY(bars)},
            {KW_ENTRY(product), KW_ENTRY(products)},
            {KW_ENTRY(texture_direction), KW_ENTRY(texture)},
        },
    .allowed_beyond_ascii = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
};

// Registration follows the row, so russian_rules is declared when the macro refers to it. In the
// anonymous namespace, the row and anything this line declares have internal linkage, so other
// language files can repeat the same pattern without clashing at link time. This row also differs
// from the Polish one by omitting two fields.
KW_REGISTER_TEXT_SET_RULES(russian_rules);

} // namespace
