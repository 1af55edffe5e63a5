# The desktop id derived from the update host, case by case: cmake -P appid_test.cmake.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/appid.cmake)

set(failures 0)
# name | update host | id expected ("" when the host gives none)
set(cases
  "DefaultHost|vestora.example.org|org.example.vestora"
  "HostNameWithPort|updates.example.net:8080|net.example.updates"
  "AddressWithPortIsNoName|127.0.0.1:39471|"
  "UserPartAndCaseDropped|me@Vestora.Example.ORG|org.example.vestora"
  "TrailingDotOfAFullName|vestora.example.org.|org.example.vestora"
  "HyphenKept|my-site.example.org|org.example.my-site"
  "DigitFirstElementPrefixed|7zip.example.org|org.example._7zip"
  "OneElementIsNoId|localhost|"
  "OneElementWithPortIsNoId|localhost:8080|"
  "BlankInTheNameIsNoId|my site.org|"
  "EmptyHost||")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 host)
  list(GET fields 2 expected)
  vestora_app_id_from_host("${host}" id)
  if(NOT id STREQUAL expected)
    message("FAIL  ${name}: ${host} gave '${id}', expected '${expected}'")
    math(EXPR failures "${failures} + 1")
  elseif(NOT id STREQUAL "")
    vestora_is_app_id("${id}" valid)
    if(NOT valid)
      message("FAIL  ${name}: '${id}' is not taken for a valid id")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()

# Ids given by hand: the rules of a desktop id.
foreach(id org.example.vestora net.my-site._7zip org.example.Vestora a.b)
  vestora_is_app_id("${id}" valid)
  if(NOT valid)
    message("FAIL  ${id} is a valid id")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
string(REPEAT "a" 250 long)
foreach(id vestora 1:39471.0.0.127 _1._0._0._127 org.7zip Org.example.vestora org..vestora .org.vestora org.vestora. "org.ves tora"
           "${long}.example")
  vestora_is_app_id("${id}" valid)
  if(valid)
    message("FAIL  ${id} is no valid id")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failures")
endif()
