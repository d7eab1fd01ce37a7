#pragma once

#include <memory>

#include <pugixml.hpp>

#include "core/geometry/base_shape.h"
#include "core/base/list_single_link.h"

// A list of hole outlines that owns its items (TBaseShape pointers).
class t_list_of_base_shapes : public t_list_single_link {
public:
    t_list_of_base_shapes() = default;
    ~t_list_of_base_shapes() override;

    // Frees every outline, then the nodes.
    void clear() override;
    // Takes ownership of the outline.
    void append_shape(std::unique_ptr<TBaseShape> shape);
    static TBaseShape* shape_of_node(const t_node* node);
};

// The true shape of a free-shape part or stock item: one outer outline and
// its holes. An owner treats it as present only when main_shape is set;
// after reading a file either pointer may be null.
class t_shape_with_list_of_holes {
public:
    std::unique_ptr<TBaseShape> main_shape;
    std::unique_ptr<t_list_of_base_shapes> holes;

    // An empty main shape and an empty hole list.
    t_shape_with_list_of_holes();
    // Deep copy; a missing main shape or hole list stays missing.
    t_shape_with_list_of_holes(const t_shape_with_list_of_holes& other);
    t_shape_with_list_of_holes& operator=(const t_shape_with_list_of_holes& other);
    t_shape_with_list_of_holes(t_shape_with_list_of_holes&&) = default;
    t_shape_with_list_of_holes& operator=(t_shape_with_list_of_holes&&) = default;

    void clear();
    bool read_xml(pugi::xml_node element);
    // Main shapes and holes, in list order, within 1e-6; a missing main
    // shape or hole list equals only a missing one.
    bool equals(const t_shape_with_list_of_holes& other) const;
    bool has_holes() const;
};
