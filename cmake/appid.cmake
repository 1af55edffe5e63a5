# The id that names the desktop entry, the icons and the AppStream metadata, and that the
# running program gives the desktop (setDesktopFileName, StartupWMClass). A valid id holds
# what both the desktop entry and AppStream accept: two or more elements of letters, digits,
# _ and -, apart by dots, none starting with a digit; it starts with a letter, its domain part
# is lower case, and it is 255 characters at most.

# Sets out to the reverse-DNS id of an update host: "vestora.example.org" gives
# "org.example.vestora". A port or a user part is no part of the host's name
# ("updates.example.net:8080" gives "net.example.updates"), and an element starting with a
# digit gets a leading _, as the D-Bus and AppStream rules advise ("org.example._7zip").
# Sets out to "" when the host yields no valid id: one with a single element (localhost), or
# an address (127.0.0.1), whose reversal starts with a number.
function(vestora_app_id_from_host host out)
  string(REGEX REPLACE "^[^@]*@" "" name "${host}")
  string(REGEX REPLACE ":[0-9]*$" "" name "${name}")
  string(REGEX REPLACE "\\.$" "" name "${name}")
  string(TOLOWER "${name}" name)
  string(REPLACE "." ";" parts "${name}")
  list(REVERSE parts)
  set(elements)
  foreach(part IN LISTS parts)
    if(elements AND part MATCHES "^[0-9]")
      string(PREPEND part "_")
    endif()
    list(APPEND elements "${part}")
  endforeach()
  list(JOIN elements "." id)
  vestora_is_app_id("${id}" valid)
  if(NOT valid)
    set(id "")
  endif()
  set(${out} "${id}" PARENT_SCOPE)
endfunction()

# Sets out to TRUE when id is a valid id, else FALSE.
function(vestora_is_app_id id out)
  set(domain_element "[a-z_-][a-z0-9_-]*")
  string(LENGTH "${id}" length)
  if(length LESS_EQUAL 255
     AND id MATCHES "^[a-z][a-z0-9_-]*(\\.${domain_element})*\\.[A-Za-z_-][A-Za-z0-9_-]*$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
