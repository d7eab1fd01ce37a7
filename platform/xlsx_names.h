#pragma once
// How the XLSX reader knows the elements and attributes of a package's
// parts by their namespaces. Internal to the XLSX reader.
//
// The spreadsheet's elements are known by their local names in the
// spreadsheet namespace of the format's transitional or strict form, or in
// no namespace, as parts written by hand often are; an element of any
// other namespace (an extension's, a foreign one) is never one of them,
// whatever its prefix or local name. The relationships of a package are
// known the same way in the packaging's relationships namespace, which
// both forms share. The attributes that belong to those elements (a row's
// or a cell's r, t and s; a relationship's Id, Type and Target) are the
// unprefixed ones: a namespace declaration, or an attribute of another
// namespace under the same local name, never stands for them. A sheet's
// relationship id is the id attribute of the relationships namespace of
// either form, under whatever prefix.

#include <string_view>
#include <vector>

#include "platform/xml_reader.h"

bool is_spreadsheet_element(t_xml_name name, std::string_view local);
bool is_relationships_element(t_xml_name name, std::string_view local);
// The r:id of an element that names a part through its relationships.
const char* relationship_id(const t_xml_attributes& attributes);

// Where a walk is in a part: the open elements, each as the place the walk
// knows it for. Place is the walk's own enumeration, with `outside` for
// the position before and after the root element; a walk that passes an
// element over gives it, and so everything inside it, a place of its own
// ("other").
template <typename Place>
class t_xlsx_places {
public:
    Place current() const { return open_.empty() ? Place::outside : open_.back(); }
    void enter(Place place) { open_.push_back(place); }
    Place leave()
    {
        const Place place = open_.back();
        open_.pop_back();
        return place;
    }

private:
    std::vector<Place> open_;  // as deep as the XML reader lets elements nest
};

// A walk that reads only the starts of elements (and their attributes):
// each element's end gives its place back, and the text between is passed
// over.
template <typename Place>
class t_xlsx_start_walk : public t_xml_handler {
public:
    bool end(t_xml_name) override
    {
        places_.leave();
        return true;
    }
    bool text(std::string_view, bool) override { return true; }

protected:
    ~t_xlsx_start_walk() = default;
    t_xlsx_places<Place> places_;
};
