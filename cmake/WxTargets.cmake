# Two interface targets over wx-config: wx::base (wxBase with the XML library,
# no display needed) and wx::gui (everything the editor uses).
function(vek2_wx_target name)
    set(wxWidgets_LIBRARIES)
    set(wxWidgets_INCLUDE_DIRS)
    set(wxWidgets_DEFINITIONS)
    set(wxWidgets_CXX_FLAGS)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_compile_definitions(${name} INTERFACE ${wxWidgets_DEFINITIONS})
    target_compile_options(${name} INTERFACE ${wxWidgets_CXX_FLAGS})
    target_link_libraries(${name} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()

vek2_wx_target(wx::base xml base)
if(VEK2_BUILD_GUI)
    vek2_wx_target(wx::gui aui adv core xml base)
endif()
