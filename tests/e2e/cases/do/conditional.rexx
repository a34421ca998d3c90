/* expect: complete at 8 */
do forever
end
do forever while a = b; end
do forever until a; end
do while x < 10; end
do until f(x); end
