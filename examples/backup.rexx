/* backup.rexx -- copies the files named on the command line to a backup */
/* folder, keeping numbered generations.                                   */
trace off
address command
parse arg target files
if target = '' then call usage
numeric digits 9

generation = 1
do forever
  candidate = target'/gen.'generation
  if \ exists(candidate) then leave
  generation = generation + 1
  if generation > 99 then do
    say 'Too many generations in' target
    exit 8
  end
end

'mkdir -p' candidate
if rc \= 0 then exit rc

copied = 0
do while files \= ''
  parse var files file files
  select
    when file = '' then nop
    when left(file, 1) = '-' then say 'Option' file 'ignored'
    otherwise do
      'cp' file candidate
      if rc = 0 then copied = copied + 1
      else say 'Could not copy' file '(rc' rc')'
    end
  end
end
say copied 'file(s) copied to' candidate
exit 0

exists: procedure
  parse arg path
  address command 'test -e' path
  return rc = 0

usage:
  say 'Usage: backup target file...'
  exit 4
