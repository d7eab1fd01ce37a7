#pragma once
// The five lists an accept changes, taken as they stand, to compare a job
// before and after accept and undo.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "engine/cutting_engine.h"

// Records equal in every field, those that equals() leaves out included.
inline bool same_parts(const t_parts_fractional_or_true_shape_array& a, const t_parts_fractional_or_true_shape_array& b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        if (!a[i].equals(b[i]) || a[i].kind != b[i].kind || a[i].quantity != b[i].quantity || a[i].id != b[i].id ||
            a[i].allow_rotation != b[i].allow_rotation)
            return false;
    }
    return true;
}

inline bool same_stock(const t_stock_fractional_or_true_shape_array& a, const t_stock_fractional_or_true_shape_array& b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        if (!a[i].equals(b[i]) || a[i].quantity != b[i].quantity || a[i].id != b[i].id)
            return false;
    }
    return true;
}

template <typename List>
std::string xml_of(const List& list)
{
    pugi::xml_document document;
    list.write_xml(document.append_child("list"));
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// The five lists an accept changes, as they stand.
struct t_job_snapshot {
    t_parts_fractional_or_true_shape_array parts;
    t_stock_fractional_or_true_shape_array stock;
    std::string extra_components_of_parts;
    std::string extra_components;
    std::string edge_bands;

    explicit t_job_snapshot(const t_cutting_engine& engine)
        : parts(engine.parts), stock(engine.stock),
          extra_components_of_parts(xml_of(engine.extra_components_of_parts)),
          extra_components(xml_of(engine.extra_components)), edge_bands(xml_of(engine.edge_bands))
    {
        // The copies above follow the record copy rules; take the records as
        // they are.
        parts.items.clear();
        for (const auto& part : engine.parts.items) {
            parts.items.push_back(part);
            parts.items.back().allow_rotation = part.allow_rotation;
        }
        stock.items.clear();
        for (const auto& item : engine.stock.items) {
            stock.items.push_back(item);
            stock.items.back().grain = item.grain;
        }
    }

    void expect_same_as(const t_cutting_engine& engine) const
    {
        EXPECT_TRUE(same_parts(parts, engine.parts));
        EXPECT_TRUE(same_stock(stock, engine.stock));
        EXPECT_EQ(extra_components_of_parts, xml_of(engine.extra_components_of_parts));
        EXPECT_EQ(extra_components, xml_of(engine.extra_components));
        EXPECT_EQ(edge_bands, xml_of(engine.edge_bands));
    }
};

