/*
 * Implements the owning hole list and the outer outline with its holes. The list keeps raw
 * TBaseShape pointers in its single-link nodes. append_shape moves a unique_ptr's object into the
 * list, and clear, which the destructor also runs, deletes each shape before freeing the nodes.
 * The shape's copy constructor goes through assignment, which rebuilds both parts as fresh deep
 * copies. read_xml replaces both parts from an element, and equals compares the outline and then
 * the holes in list order within 1e-6.
 */
#include "core/geometry/shape_with_list_of_holes.h"

t_list_of_base_shapes::~t_list_of_base_shapes()
{
    clear();
}

void t_list_of_base_shapes::clear()
{
    // Each item is deleted while its node still exists; free_nodes afterwards releases only the
    // links.
    for (t_node* node = head; node; node = node->next)
        delete shape_of_node(node);
    free_nodes();
}

void t_list_of_base_shapes::append_shape(std::unique_ptr<TBaseShape> shape)
{
    // The pointer is stored before ownership is dropped, so if append exits by an exception the
    // unique_ptr still frees the shape.
    append(shape.get());
    shape.release();
}

TBaseShape* t_list_of_base_shapes::shape_of_node(const t_node* node)
{
    return static_cast<TBaseShape*>(item_of_node(node));
}

t_shape_with_list_of_holes::t_shape_with_list_of_holes()
    : main_shape(std::make_unique<TBaseShape>()), holes(std::make_unique<t_list_of_base_shapes>())
{
}

// Both members start null here, so the clear inside assignment has nothing to free, and a part
// that other lacks stays null.
t_shape_with_list_of_holes::t_shape_with_list_of_holes(const t_shape_with_list_of_holes& other)
{
    *this = other;
}

t_shape_with_list_of_holes& t_shape_with_list_of_holes::operator=(const t_shape_with_list_of_holes& other)
{
    if (this == &other)
        return *this;
    // Clearing first makes a part that other lacks end up null rather than keeping this object's
    // old one.
    clear();
    if (other.main_shape)
        main_shape = std::make_unique<TBaseShape>(*other.main_shape);
    if (other.holes) {
        holes = std::make_unique<t_list_of_base_shapes>();
        // A node with a null item is skipped, so the copy can hold fewer holes than the source.
        for (const t_list_single_link::t_node* node = other.holes->head; node; node = node->next)
            if (const TBaseShape* hole = t_list_of_base_shapes::shape_of_node(node))
                holes->append_shape(std::make_unique<TBaseShape>(*hole));
    }
    return *this;
}

void t_shape_with_list_of_holes::clear()
{
    main_shape.reset();
    holes.reset();
}

bool t_shape_with_list_of_holes::read_xml(pugi::xml_node element)
{
    // A document without "main_shape" leaves main_shape null, and one without "holes" leaves holes
    // null.
    clear();
    bool complete = true;
    if (pugi::xml_node node = element.child("main_shape")) {
        main_shape = std::make_unique<TBaseShape>();
        complete = main_shape->read_xml(node);
    }
    pugi::xml_node list = element.child("holes");
    if (!list)
        return complete;
    // The holes are the "hole" elements present; a count written beside
    // them is not trusted to size anything.
    holes = std::make_unique<t_list_of_base_shapes>();
    for (pugi::xml_node node = list.child("hole"); node; node = node.next_sibling("hole")) {
        auto hole = std::make_unique<TBaseShape>();
        // A hole that fails to read is not kept, but the loop goes on to the rest; the caller
        // learns of it only through the false result.
        if (hole->read_xml(node))
            holes->append_shape(std::move(hole));
        else
            complete = false;
    }
    return complete;
}

bool t_shape_with_list_of_holes::equals(const t_shape_with_list_of_holes& other) const
{
    constexpr double tolerance = 1e-6;
    // Without a main shape the holes are not compared at all.
    if (!main_shape)
        return !other.main_shape;
    if (!other.main_shape || !main_shape->equals_within(*other.main_shape, tolerance))
        return false;
    if (!holes)
        return !other.holes;
    // Equal counts let the walk below pair node for node; a pair in which either item is null
    // counts as equal.
    if (!other.holes || holes->count != other.holes->count)
        return false;
    const t_list_single_link::t_node* mine = holes->head;
    const t_list_single_link::t_node* theirs = other.holes->head;
    for (; mine && theirs; mine = mine->next, theirs = theirs->next) {
        const TBaseShape* a = t_list_of_base_shapes::shape_of_node(mine);
        const TBaseShape* b = t_list_of_base_shapes::shape_of_node(theirs);
        if (a && b && !a->equals_within(*b, tolerance))
            return false;
    }
    return true;
}

bool t_shape_with_list_of_holes::has_holes() const
{
    return holes && holes->count > 0;
}
