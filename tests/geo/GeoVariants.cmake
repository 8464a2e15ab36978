# The earth models built a second time on the x87 routines of ExtendedMath.h
# (QADRIX_X87_MATH), for the consistency test and the benchmarks. The
# namespace qadrix becomes qadrix_x87, so that both builds link into one
# binary. Included by tests/geo/Accuracy.cmake and bench/geo.
if(NOT TARGET qadrix_geo_x87)
  get_target_property(GeoSources qadrix_geo SOURCES)
  get_target_property(GeoDir qadrix_geo SOURCE_DIR)
  list(APPEND GeoSources ExtendedMath.cpp)
  list(TRANSFORM GeoSources PREPEND ${GeoDir}/)
  add_library(qadrix_geo_x87 STATIC ${GeoSources})
  target_include_directories(qadrix_geo_x87 PRIVATE ${GeoDir})
  target_compile_definitions(qadrix_geo_x87 PRIVATE QADRIX_X87_MATH qadrix=qadrix_x87)
  target_compile_options(qadrix_geo_x87 PRIVATE -ffp-contract=off -fno-fast-math)
endif()
