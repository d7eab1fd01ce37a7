#pragma once
// The data files the program writes back at exit, in their order. The test
// files of this folder compile together, so the list lives here once.

inline const char* const data_file_names[] = {"stock2d.xml",   "interface.xml", "technical.xml", "extracomponents.xml",
                                              "materials.xml", "edgebands.xml", "products.xml",  "products_complex.xml"};
