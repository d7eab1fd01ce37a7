#pragma once

#include <span>

#include <pugixml.hpp>

#include "storage/column_entry.h"

// A column set is a record of named column entries, one per possible column
// of a table. Each set type lists its entries with their element names in
// member order (columns()); a set whose file keeps another order lists that
// too (written_columns()).
template <typename Set>
struct column_member {
    const char* name;
    column_entry Set::*entry;
};

template <typename Set>
class column_set {
public:
    // Every position -1; widths and visible flags stay.
    void reset_positions()
    {
        for (const column_member<Set>& column : Set::columns())
            (self().*column.entry).position = -1;
    }

    // The entries whose position is not -1, over every column of the set.
    int count_placed() const
    {
        int placed = 0;
        for (const column_member<Set>& column : Set::columns())
            placed += (self().*column.entry).position != -1 ? 1 : 0;
        return placed;
    }

    friend bool operator==(const Set& a, const Set& b)
    {
        for (const column_member<Set>& column : Set::columns()) {
            const column_entry& x = a.*column.entry;
            const column_entry& y = b.*column.entry;
            if (x.position != y.position || x.width != y.width || x.visible != y.visible)
                return false;
        }
        return true;
    }

protected:
    column_set() = default;

    Set& self() { return static_cast<Set&>(*this); }
    const Set& self() const { return static_cast<const Set&>(*this); }
};

// A set that the settings file keeps: one child per column, named after it.
template <typename Set>
class stored_column_set : public column_set<Set> {
public:
    void write_xml(pugi::xml_node element) const
    {
        for (const column_member<Set>& column : written_order())
            (this->self().*column.entry).write_xml(element.append_child(column.name));
    }

    // A missing column element leaves its entry unchanged.
    void read_xml(pugi::xml_node element)
    {
        for (const column_member<Set>& column : Set::columns())
            if (pugi::xml_node child = element.child(column.name))
                (this->self().*column.entry).read_xml(child);
    }

private:
    static std::span<const column_member<Set>> written_order()
    {
        if constexpr (requires { Set::written_columns(); })
            return Set::written_columns();
        else
            return Set::columns();
    }
};
