#pragma once
// Every entry of the table of user-interface texts with two sizes in bytes,
// terminator included: its storage, the bytes the table holds for it, and its
// capacity, the length every text set must keep within. The storage is never
// smaller than the capacity; a few entries hold more than their texts may
// fill, since they once had larger limits and stored settings of other
// builds do not depend on it. A text longer than its storage stops the build;
// the text set checker (tests/translations) holds every text to its capacity.
//
// The plain entries come in the order in which the English texts are loaded;
// the composite entries are joined from plain ones after every language load
// and are written by nothing else. An entry may grow, never shrink, since the
// translations are sized to fit it.
//
// A text that names values (a path, a limit) marks their places with "%1",
// "%2", ..., since each language puts them where its sentence needs them;
// fill_ui_text (translations/ui_texts.h) puts the values in.

// X(entry, storage, capacity) for each plain entry.
#define KW_PLAIN_UI_TEXTS(X) \
    X(area, 50, 50) \
    X(mass, 50, 50) \
    X(advanced, 50, 50) \
    X(append_more_rows, 350, 100) \
    X(append_to_stock, 350, 350) \
    X(append_to_parts, 350, 350) \
    X(additional, 30, 30) \
    X(append, 350, 350) \
    X(as_text, 40, 40) \
    X(cannot_connect_to_internet, 350, 350) \
    X(click_header_to_change_columns, 350, 350) \
    X(contour, 50, 50) \
    X(cut_higher_level_strips_first, 350, 350) \
    X(cut_index, 350, 350) \
    X(restore_default_settings, 350, 350) \
    X(default_value, 350, 350) \
    X(delete_all_data, 350, 100) \
    X(error, 50, 50) \
    X(error_loading_file, 350, 100) \
    X(export_everything, 350, 350) \
    X(import_caption, 350, 350) \
    X(incorrect_value, 350, 350) \
    X(info, 30, 30) \
    X(level, 50, 50) \
    X(place_line, 350, 350) \
    X(manufacturer, 350, 350) \
    X(more, 350, 350) \
    X(new_caption, 50, 50) \
    X(preview, 350, 100) \
    X(relative, 40, 40) \
    X(rename, 50, 50) \
    X(rotated, 50, 50) \
    X(save_all, 60, 60) \
    X(waste_size, 350, 350) \
    X(show_waste_label, 350, 350) \
    X(show_waste_size_on_small_pieces, 350, 350) \
    X(some_invalid_values_removed, 350, 100) \
    X(start, 20, 20) \
    X(sticker, 50, 50) \
    X(stock, 50, 50) \
    X(stop, 20, 20) \
    X(tabular, 30, 30) \
    X(total, 30, 30) \
    X(terms_of_the_license, 350, 350) \
    X(value_must_be_real_or_fraction, 350, 350) \
    X(this_operation_cannot_be_reversed, 350, 200) \
    X(utilization, 350, 100) \
    X(utilized_stock, 350, 350) \
    X(latest_version_installed, 350, 350) \
    X(zero_means_any_number, 350, 350) \
    X(about, 350, 350) \
    X(accept, 350, 350) \
    X(append_second, 350, 100) /* the same English wording as "Append", translated apart */ \
    X(add_a_piece, 350, 350) \
    X(add_grinding_to_piece_size, 350, 350) \
    X(append_product_name_to_label, 350, 350) \
    X(address, 350, 350) \
    X(append_size_to_stock, 350, 350) \
    X(adhesive_labels, 350, 350) \
    X(adhesive_labels_of_pieces_hint, 350, 350) \
    X(adhesive_labels_of_sheets_hint, 350, 350) \
    X(all, 350, 350) \
    X(waste_added_to_stock_hint, 350, 350) \
    X(allow_rotation, 350, 350) \
    X(all_predefined_products, 350, 350) \
    X(new_window_edge_band_hint, 350, 350) \
    X(new_window_grinding_hint, 350, 350) \
    X(new_window_trim_hint, 350, 350) \
    X(angle, 50, 50) \
    X(parameter_is_real, 350, 350) \
    X(parameter_is_fractional, 350, 350) \
    X(area_of_utilized_sheets, 350, 350) \
    X(short_description_of_sheet, 350, 350) \
    X(enter_at_least_one_piece, 350, 350) \
    X(at_margin_of_sheet, 350, 350) \
    X(types_of_edge_bands, 350, 350) \
    X(bar, 30, 30) \
    X(bars, 350, 350) \
    X(both_waste_sizes_hint, 350, 350) \
    X(bottom, 350, 350) \
    X(browse, 350, 350) \
    X(cancel, 350, 350) \
    X(cannot_be_empty, 350, 350) \
    X(cannot_save_the_file, 350, 350) \
    X(change_cut_direction, 350, 350) \
    X(choose, 350, 350) \
    X(choose_product, 350, 350) \
    X(city, 350, 100) \
    X(clear, 350, 350) \
    X(color, 350, 350) \
    X(color_pattern, 350, 350) \
    X(columns, 350, 350) \
    X(comment, 350, 350) \
    X(company_name, 350, 350) \
    X(creation_date_ymdhms, 350, 350) \
    X(current_date, 350, 350) \
    X(current_diagram, 350, 350) \
    X(current_material, 350, 350) \
    X(current_version, 350, 350) \
    X(customer, 350, 350) \
    X(customer_name, 350, 350) \
    X(length_of_cuts, 350, 350) \
    X(cuts, 350, 350) \
    X(cut_thickness, 350, 350) \
    X(data, 350, 350) \
    X(data_cannot_be_empty, 350, 350) \
    X(date_ymdhms, 350, 350) \
    X(default_interface, 350, 350) \
    X(delete_caption, 350, 350) \
    X(delete_piece, 350, 350) \
    X(utilization_of_parts, 350, 350) \
    X(distance_between_rows, 350, 350) \
    X(download, 350, 350) \
    X(parts_changed_save_question, 350, 350) \
    X(types_duplicated, 350, 350) \
    X(edge_bands, 350, 350) \
    X(edge_bands_placed_on_margins, 350, 350) \
    X(edge_bands_of_each_piece, 350, 350) \
    X(tolerance_for_edge_bands, 350, 350) \
    X(edges_cut_for_defects, 350, 350) \
    X(from_edge_to_edge, 350, 350) \
    X(data_are_empty, 350, 350) \
    X(enabled, 350, 350) \
    X(input_the_label, 350, 350) \
    X(enter_product_name, 350, 350) \
    X(exit, 350, 350) \
    X(export_caption, 350, 350) \
    X(export_all_diagrams, 350, 350) \
    X(export_all_to_one_file, 350, 350) \
    X(export_options, 350, 350) \
    X(export_to_dxf_format, 350, 350) \
    X(extensions, 350, 350) \
    X(extra, 350, 350) \
    X(extra_components, 350, 350) \
    X(extra_components_of_parts, 350, 350) \
    X(file, 350, 350) \
    X(file_name, 350, 350) \
    X(draw_waste_hatched, 350, 350) \
    X(find_optimal_size_hint, 350, 350) \
    X(find_optimal_stock_size, 350, 350) \
    X(first_cut_direction_multistage, 350, 350) \
    X(first_cut_horizontal, 350, 350) \
    X(first_cut_vertical, 350, 350) \
    X(follow_contour, 350, 350) \
    X(font_size, 350, 350) \
    X(disposed_waste, 350, 350) \
    X(general, 350, 350) \
    X(texture, 350, 350) \
    X(texture_direction, 350, 350) \
    X(graphic, 350, 350) \
    X(waste_at_least, 350, 350) \
    X(tables, 350, 350) \
    X(grinding, 350, 350) \
    X(group_identical_sheets, 350, 350) \
    X(group_identical_parts, 350, 350) \
    X(group_parts_when_loading, 350, 350) \
    X(tolerance_for_height, 350, 350) \
    X(help, 350, 350) \
    X(history, 350, 350) \
    X(horizontal, 40, 40) \
    X(how_edge_bands_shown, 350, 350) \
    X(same_band_all_edges_hint, 350, 350) \
    X(same_grinding_all_edges_hint, 350, 350) \
    X(same_trim_all_edges_hint, 350, 350) \
    X(image_size, 350, 350) \
    X(import_data, 350, 350) \
    X(index, 350, 350) \
    X(insert_piece, 350, 350) \
    X(interface, 350, 350) \
    X(interface_settings, 350, 350) \
    X(invalid_number, 350, 350) \
    X(stock_upper, 350, 350) \
    X(label, 350, 350) \
    X(labels, 350, 350) \
    X(layer_name, 350, 350) \
    X(left, 350, 350) \
    X(length, 350, 350) \
    X(sheet_size_for_cutting, 350, 350) \
    X(size_of_used_bars, 350, 350) \
    X(linear, 350, 350) \
    X(thickness_of_pen, 350, 350) \
    X(load_and_append_hint, 350, 350) \
    X(load_parts_hint, 350, 350) \
    X(load_and_append, 350, 350) \
    X(load_everything, 350, 350) \
    X(logo, 350, 350) \
    X(longer_running_time, 350, 350) \
    X(total_utilized_length, 350, 350) \
    X(magnification, 350, 350) \
    X(magnify, 350, 350) \
    X(margins, 350, 350) \
    X(margins_for_paper, 350, 350) \
    X(label_margins, 350, 350) \
    X(material, 350, 350) \
    X(materials, 350, 350) \
    X(materials_types, 350, 350) \
    X(maximal_area, 350, 350) \
    X(maximal_cut_length, 350, 350) \
    X(maximal_length, 350, 350) \
    X(maximum_number_pieces_per_bar, 350, 350) \
    X(max_width, 350, 350) \
    X(measurement_unit, 350, 100) \
    X(minimal_break_size, 350, 350) \
    X(minimal_useful_size, 350, 350) \
    X(minimum_waste_added_to_stock, 350, 350) \
    X(minimal_length, 350, 350) \
    X(minimal_width, 350, 350) \
    X(mirror, 350, 350) \
    X(multiple_stages, 350, 350) \
    X(name, 350, 350) \
    X(new_parts_question, 350, 350) \
    X(new_product, 350, 350) \
    X(new_version, 350, 100) \
    X(no, 350, 350) \
    X(number_of_pieces, 350, 350) \
    X(number_of_stages, 350, 350) \
    X(not_all_pieces_optimized, 1000, 1000) \
    X(office_not_installed, 350, 350) \
    X(online_help, 350, 350) \
    X(same_height_in_last_stage, 350, 350) \
    X(open, 350, 350) \
    X(optimization, 350, 350) \
    X(optimization_type, 350, 350) \
    X(options, 350, 350) \
    X(interface_options_hint, 350, 350) \
    X(or_word, 350, 350) \
    X(others, 350, 350) \
    X(other_statistics, 350, 350) \
    X(parameter, 350, 350) \
    X(pieces_upper, 350, 350) \
    X(phone, 350, 350) \
    X(image, 350, 350) \
    X(piece, 350, 350) \
    X(piece_index, 350, 350) \
    X(pieces, 350, 350) \
    X(piece_size, 350, 350) \
    X(pixels, 350, 350) \
    X(contact_line, 350, 350) \
    X(price_must_be_real, 350, 350) \
    X(preview_second, 350, 350) /* the same English wording as "Preview", translated apart */ \
    X(price, 350, 350) \
    X(price_per_sheet, 350, 350) \
    X(price_per_square_unit, 350, 350) \
    X(price_per_unit, 350, 350) \
    X(print, 350, 350) \
    X(print_utilized_area_only, 350, 350) \
    X(print_contents_parts, 350, 350) \
    X(print_contents_stock, 350, 350) \
    X(print_current_solution, 350, 350) \
    X(priority, 350, 350) \
    X(priority_hint, 350, 350) \
    X(product_already_exists, 350, 350) \
    X(product_name, 350, 350) \
    X(product, 50, 50) \
    X(products, 350, 350) \
    X(project, 350, 350) \
    X(properties, 350, 350) \
    X(quantity, 350, 350) \
    X(number_of_sheets_of_type, 350, 350) \
    X(rectangular, 350, 350) \
    X(redefine_types_of_edge_band, 350, 350) \
    X(redefine_types_of_materials, 350, 350) \
    X(remove_all_inventory_hint, 350, 350) \
    X(delete_cut, 350, 350) \
    X(delete_selected_piece, 350, 350) \
    X(requested_material, 350, 350) \
    X(restore, 350, 350) \
    X(results, 350, 350) \
    X(reused_waste, 350, 350) \
    X(right, 350, 350) \
    X(rotation, 350, 350) \
    X(rotation_step, 350, 350) \
    X(round_fractions_to, 350, 350) \
    X(row, 350, 350) \
    X(rows, 350, 350) \
    X(latest_solutions, 350, 350) \
    X(running_time, 350, 350) \
    X(same_for_all, 350, 350) \
    X(save, 350, 350) \
    X(save_all_images, 350, 350) \
    X(save_as, 350, 350) \
    X(save_current_image, 350, 350) \
    X(save_everything, 350, 350) \
    X(save_image_or_statistics, 350, 350) \
    X(save_to_file, 350, 350) \
    X(service, 350, 350) \
    X(restore_defaults_question, 350, 350) \
    X(set_edge_band, 350, 350) \
    X(set_defect_cut_size, 350, 350) \
    X(same_edge_band_all_sides, 350, 350) \
    X(same_grinding_all_edges, 350, 350) \
    X(same_defect_cut_all_edges, 350, 350) \
    X(settings, 350, 350) \
    X(shape, 350, 350) \
    X(sheet, 350, 350) \
    X(sheets_bars_types, 350, 350) \
    X(sheets_per_page, 350, 350) \
    X(short_running_time, 350, 350) \
    X(show_all_simple_products, 350, 350) \
    X(show_customer_name, 350, 350) \
    X(show_custom_text_on_pieces, 350, 350) \
    X(show_edge_bands, 350, 350) \
    X(show_edge_band_settings_hint, 350, 350) \
    X(show_grinding_settings_hint, 350, 350) \
    X(show_horizontal_labels_always, 350, 350) \
    X(show_hide_size_pieces, 350, 350) \
    X(show_hide_size_waste, 350, 350) \
    X(show_total_cutting_length, 350, 350) \
    X(show_defect_settings_hint, 350, 350) \
    X(stripes_of_one_piece, 350, 350) \
    X(sizes, 350, 350) \
    X(waste_at_most, 350, 350) \
    X(sort, 350, 350) \
    X(sort_by_area_ascending, 350, 350) \
    X(sort_by_area_descending, 350, 350) \
    X(last_stage_difference_hint, 350, 350) \
    X(last_stage_same_hint, 350, 350) \
    X(allow_rotation_hint, 500, 500) \
    X(number_of_stages_hint, 350, 350) \
    X(start_the_search_process, 350, 350) \
    X(statistics, 350, 350) \
    X(statistics_per_material, 350, 350) \
    X(step, 350, 350) \
    X(delete_inventory_question, 350, 350) \
    X(delete_piece_question, 350, 350) \
    X(strong_optimization, 350, 350) \
    X(subtract_edge_band_thickness, 350, 350) \
    X(summary, 350, 350) \
    X(technical, 350, 350) \
    X(technical_settings, 350, 350) \
    X(temporary_panel_hint, 350, 350) \
    X(text, 350, 350) \
    X(cuts_from_edge_to_edge_hint, 350, 350) \
    X(follow_contour_hint, 350, 350) \
    X(sheet_edges_trim_hint, 350, 350) \
    X(largest_size, 350, 350) \
    X(customer_name_hint, 350, 350) \
    X(name_of_your_customer, 350, 350) \
    X(avoid_small_scrap_hint, 350, 350) \
    X(saw_thickness_hint, 350, 350) \
    X(saw_thickness_linear_hint, 350, 350) \
    X(thickness, 350, 350) \
    X(edge_band_addition_hint, 350, 350) \
    X(tools, 350, 350) \
    X(top, 350, 350) \
    X(all_discarded_scrap, 350, 350) \
    X(all_reused_waste, 350, 350) \
    X(total_used_area, 350, 350) \
    X(total_used_length, 350, 350) \
    X(trim, 350, 350) \
    X(trim_all_edges_first, 350, 350) \
    X(trim_edge, 350, 350) \
    X(two_panels, 350, 350) \
    X(material_to_cut_from, 350, 350) \
    X(materials_do_not_match, 600, 600) \
    X(undo_accept, 350, 350) \
    X(updates, 350, 350) \
    X(useful_for_wood_furniture, 350, 350) \
    X(utilization_and_waste, 350, 350) \
    X(area_of_utilized_parts, 350, 350) \
    X(utilized_bars, 350, 350) \
    X(number_of_utilized_parts, 350, 350) \
    X(utilized_parts, 350, 350) \
    X(utilized_sheets, 350, 350) \
    X(value, 350, 350) \
    X(value_at_least_zero, 350, 350) \
    X(value_above_zero, 350, 350) \
    X(value_must_be_real_number, 350, 350) \
    X(number_too_big_or_too_precise, 350, 350) \
    X(cannot_move_parts_between_materials, 350, 350) \
    X(cannot_move_parts_between_grouped_sheets, 350, 350) \
    X(number_too_big, 350, 100) \
    X(vertical, 40, 40) \
    X(waste, 350, 350) \
    X(waste_second, 350, 350) /* the same English wording as "Waste", translated apart */ \
    X(range_for_waste, 350, 350) \
    X(type_of_waste, 350, 350) \
    X(weakest_optimization, 350, 350) \
    X(what_should_i_print, 350, 350) \
    X(width, 350, 350) \
    X(working_folder, 350, 350) \
    X(yes, 350, 350) \
    X(cannot_mix_fractions_and_reals, 350, 350) \
    X(your_company, 350, 350) \
    X(postal_code, 350, 350) \
    X(set_axes_origin_and_direction, 350, 350) \
    X(usage_terms, 1000, 1000) \
    X(parameters, 350, 350) \
    X(defined_product, 350, 350) \
    X(computed_product, 350, 350) \
    X(error_parsing_expression, 350, 350) \
    X(error_evaluating_expression, 350, 350) \
    X(parameterized_products, 350, 350) \
    X(offset, 350, 350) \
    X(shape_could_not_be_read, 350, 350) \
    X(import_limit_rows, 350, 350) /* "%1": the limit */ \
    X(paste_limit_rows, 350, 350) /* "%1": the most rows a paste takes */ \
    X(import_limit_columns, 350, 350) /* "%1": the limit */ \
    X(import_limit_cells, 350, 350) /* "%1": the limit */ \
    X(waste_history_saved_in, 350, 350) \
    X(working_folder_cannot_be_written, 350, 350) /* "%1": the folder, "%2": the system's reason */ \
    X(run_works_in_temporary_folder, 350, 350) /* "%1": the folder */ \
    X(files_in_folder_above_untouched, 350, 350) \
    X(files_in_folders_above_untouched, 350, 350) \
    X(table_file_cannot_be_opened, 350, 350) \
    X(table_file_holds_no_data, 350, 350) \
    X(project_file_without_data_root, 350, 350) \
    X(picture_cannot_be_made, 350, 350) /* "%1" x "%2": the size in pixels */ \
    X(import_limit_sheet_row, 350, 350) /* "%1": the last row */ \
    X(import_limit_sheet_column, 350, 350) /* "%1": the last column */ \
    X(import_limit_text_bytes, 350, 350) /* "%1": the limit */ \
    X(import_limit_workbook_bytes, 350, 350) /* "%1": the limit */ \
    X(import_limit_part_bytes, 350, 350) /* "%1": the part's name, "%2": the limit */ \
    X(workbook_not_a_workbook, 350, 350) \
    X(workbook_not_xlsx_package, 350, 350) \
    X(workbook_part_unreadable, 350, 350) /* "%1": the part's name */ \
    X(workbook_part_damaged, 350, 350) /* "%1": the part's name */ \
    X(workbook_part_missing, 350, 350) /* "%1": the part's name */ \
    X(workbook_part_not_xml, 350, 350) /* "%1": the part's name, "%2": the parser's words */ \
    X(workbook_part_namespace_name_too_long, 350, 350) /* "%1": the part's name, "%2": the limit in bytes */ \
    X(workbook_part_too_many_attributes, 350, 350) /* "%1": the part's name, "%2": the limit */ \
    X(workbook_part_tag_too_long, 350, 350) /* "%1": the part's name, "%2": the limit in bytes */ \
    X(workbook_no_sheet_listed, 350, 350) \
    X(workbook_sheet_not_located, 350, 350) \
    X(workbook_sheet_without_data, 350, 350) \
    X(workbook_row_number_wrong, 350, 350) /* "%1": the number as the file states it */ \
    X(workbook_cell_reference_wrong, 350, 350) /* "%1": the reference as the file states it */ \
    X(workbook_cell_not_number, 350, 350) /* "%1": the cell, "%2": its value */ \
    X(table_cell_too_long, 350, 350) /* "%1": the cell, "%2": the most characters a cell holds */ \
    X(workbook_shared_string_missing, 350, 350) /* "%1": the cell, "%2": the string's number */ \
    X(xls_not_readable, 350, 350) \
    X(xls_needs_memory, 350, 350) \
    X(xls_password, 350, 350) \
    X(xls_no_sheet, 350, 350) \
    X(xls_text_not_whole, 350, 350) /* "%1": the cell, "%2": its text's characters */ \
    X(xls_reader_not_run, 350, 350) /* "%1": the reader program, "%2": the system's words */ \
    X(xls_reader_timed_out, 350, 350) /* "%1": seconds */ \
    X(xls_reader_cpu, 350, 350) /* "%1": seconds */ \
    X(xls_reader_signal, 350, 350) /* "%1": the signal's name */ \
    X(xls_reader_exit, 350, 350) /* "%1": the exit code */ \
    X(xls_reader_answer_too_large, 350, 350) /* "%1": the limit */ \
    X(xls_reader_end_not_seen, 350, 350) \
    X(xls_reader_answer_malformed, 350, 350) \
    X(message_title_warning, 50, 50) \
    X(message_title_information, 50, 50) \
    X(message_title_confirm, 50, 50) \
    X(button_all, 30, 30) /* a message box's button that answers for every item at once */ \
    X(precision, 350, 350)

// X(entry, storage, capacity) for each composite entry.
#define KW_COMPOSITE_UI_TEXTS(X) \
    X(angle_1, 50, 50) \
    X(angle_2, 50, 50) \
    X(top_edge_bands, 150, 150) \
    X(left_edge_bands, 150, 150) \
    X(bottom_edge_bands, 150, 150) \
    X(right_edge_bands, 150, 150) \
    X(top_grinding, 150, 150) \
    X(left_grinding, 150, 150) \
    X(bottom_grinding, 150, 150) \
    X(right_grinding, 150, 150) \
    X(top_trim, 100, 100) \
    X(left_trim, 100, 100) \
    X(bottom_trim, 100, 100) \
    X(right_trim, 100, 100) \
    X(waste_percent, 350, 350) \
    X(cuts_relative, 350, 350) \
    X(offset_x, 100, 100) \
    X(offset_y, 100, 100)
