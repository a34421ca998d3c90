/* inventory.rexx -- reads an inventory file and reports low stock        */
/* Usage: rexx inventory.rexx file [threshold]                              */
signal on error
signal on novalue name undefined_variable
parse arg file threshold .
if file = '' then do
  say 'Usage: inventory file [threshold]'
  exit 1
end
if threshold = '' then threshold = 10

items. = 0
count = 0
do while lines(file) > 0
  line = linein(file)
  if left(line, 1) = '#' | strip(line) = '' then iterate
  parse var line code ',' name ',' quantity ',' price
  count = count + 1
  items.count.code = strip(code)
  items.count.name = strip(name)
  items.count.qty = quantity + 0
  items.count.price = price
end
call stream file, 'C', 'CLOSE'

low = 0
do i = 1 to count
  if items.i.qty < threshold then do
    low = low + 1
    call show_item i, 'LOW'
  end
end i
say low 'of' count 'items are below' threshold
exit 0

show_item: procedure expose items.
  arg index, flag
  say right(items.index.code, 8) left(items.index.name, 30),
      format(items.index.qty, 5) flag
  return

undefined_variable:
  say 'Undefined variable in line' sigl
  exit 2

error:
  say 'Command failed with return code' rc
  exit rc
